/*
 * Checks the debugging scripts by setting their fields through commands, as a tester would, and
 * then reading the log, the texts on screen or the save record. A test calls Start itself when it
 * wants the front page, which lets some of them give commands before the saved data is there.
 * Several expected values are simply those of a new record, such as 10 for the current spin and 1
 * for the opened characters.
 */
#include "devtools/tools_test.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "progress/advert_manager.hpp"
#include "progress/save_record.hpp"

namespace pellumar {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

class DebugViewsTest : public ToolsTest {
 protected:
  // Not SetUp, since two tests have to set fields before the game gets this far.
  void Start() {
    GoWithoutAdverts(*this);
    ASSERT_TRUE(ReachFrontPage(*this));
  }

  // Reads the live field through its pointer. A misspelt name or a field that is not an int
  // throws, so it cannot pass for a reading of 0.
  int Reading(const std::string& name) { return *std::get<int*>(toolFields.at("WatchTallybook." + name)); }
};

TEST_F(DebugViewsTest, EachRequestIsLoggedOnce) {
  Start();
  Do({"set THEPLAYERSTATS.playerCurrentHealth 250", "set THEPLAYERSTATS.enemyCurrentMana 12.5",
      "set TovraneSave.VS_B_Opened 5", "set TovraneSave.TotalSpin 77"});
  // The wait covers many frames, yet each line comes once, so a request is used up when it is
  // answered. The enemy's health and the player's mana were not set and read 0.
  EXPECT_EQ(
      LogOf({"set HealthDebugScript._showHealth true", "set HealthDebugScript._showMana true", "wait 1"}),
      "Player Health = 250\nThe Enemy Health = 0\nPlayer Mana = 0\nThe Enemy Mana = 12.5\n");
  EXPECT_EQ(LogOf({"set WatchTallybook._findSaved true", "wait 1"}),
            "LeftOpen 1\nRightOpen 1\nVS A 1\nVS B 5\nCurrent Spin 10\nTotal Spin 77\n");

  // The spin is changed after the bridge is enabled, so finding 66 shows that its texts follow the
  // record.
  Do({"set DebugBridgeScript.enabled true", "set TovraneSave.CurrentSpin 66", "wait 0.1"});
  EXPECT_THAT(Texts(), IsSupersetOf({"77", "66"}));
}

TEST_F(DebugViewsTest, TheUnlockTestWaitsForTheSavedDataAndThenStoresWhatTheMissionOpens) {
  // Asked for before Start, so the request has to be held until the saved data has arrived.
  Do({"set WatchTallybook._lockToOpen 3-1", "set WatchTallybook._testOpenLock true", "wait 2"});
  EXPECT_EQ(Reading("_leftUnlock"), 0) << "nothing may be stored yet";
  Start();
  Wait(0.1f);
  // A new record has 1 here, so any other value comes from the mission key.
  EXPECT_NE(game.saveRecord->LeftCharOpened, 1);
  EXPECT_EQ(Reading("_leftUnlock"), game.saveRecord->LeftCharOpened);
}

TEST_F(DebugViewsTest, AnUnknownKeyOpensNothingButStillSaves) {
  Start();
  game.saveRecord->CurrentSpin = 99;
  // A copy, because the record itself would change along with whatever the test is looking for.
  const SaveRecord before = *game.saveRecord;
  EXPECT_EQ(LogOf({"set WatchTallybook._lockToOpen 15-1", "set WatchTallybook._testOpenLock true", "wait 1"}),
            "Ads Loaded status = False\n");
  EXPECT_EQ(before, *game.saveRecord);
  EXPECT_EQ(Reading("_currentSpin"), 99);
}

TEST_F(DebugViewsTest, TheAdvertHarnessLogsEveryStep) {
  Start();
  // The word after `adverts` picks the step that fails: `load` here, `show` further down, and `ok`
  // lets both succeed.
  Do({"set AdsScript.enabled true", "service adverts load"});
  EXPECT_THAT(LogOf({"press LoadAd", "wait 1"}), HasSubstr("failed to load an ad with error : "));
  EXPECT_EQ(LogOf({"press ShowAd"}), "Rewarded interstitial ad is not ready yet.\n");

  Do({"service adverts show"});
  // The letter after the colon makes sure that the error has some text.
  EXPECT_THAT(LogOf({"press LoadAd", "wait 1", "press ShowAd", "wait 1"}),
              testing::ContainsRegex("failed to open full screen content with error : [a-z]"));

  Do({"service adverts ok"});
  // The first line expected is a destruction: the advert that loaded but failed to open in the
  // step before is still held, and goes before the next is loaded.
  EXPECT_EQ(LogOf({"press LoadAd", "wait 1", "press LogResponseInfo", "press ShowAd", "press CloseAdvert",
                   "wait 1"}),
            "Destroying rewarded interstitial ad.\n"
            "Loading rewarded interstitial ad.\n"
            "Rewarded interstitial ad loaded with response : a placeholder for test/rewarded-interstitial\n"
            "a placeholder for test/rewarded-interstitial\n"
            "Rewarded interstitial ad full screen content opened.\n"
            "Rewarded interstitial ad recorded an impression.\n"
            "Rewarded interstitial ad rewarded : 1\n"
            "Rewarded interstitial ad full screen content closed.\n");
  // The harness logs its reward but pays nothing out, so the spin keeps its starting value.
  EXPECT_EQ(game.saveRecord->CurrentSpin, 10);
}

TEST_F(DebugViewsTest, TheGamesOwnSwitchesWork) {
  // Set before Start, so that they are in place when the game comes up.
  Do({"set GAMECORESCRIPT._GodMode_True true", "set BrolvexAds._set_As_Commercial false"});
  Start();
  EXPECT_THAT(Texts(), IsSupersetOf({"GOD MODE", "TEST MODE", "60 FPS"}));
  const AdvertIdentifiers& inUse = *game.advertManager;
  // A default AdvertIdentifiers holds the test units, so equality shows that the scene's own ids
  // were passed over.
  EXPECT_EQ(inUse.Video_AD_ID, AdvertIdentifiers{}.Video_AD_ID) << "the test units";

  const Object& frontPage = *game.pageSuspend->_frontPageContainer;
  // The same command hides the page and later shows it again: true asks for a change and does not
  // stand for the state.
  Do({"set PageSuspend._trySuspend true"});
  Frames();
  EXPECT_FALSE(frontPage.IsShown());
  Do({"set PageSuspend._trySuspend true"});
  Frames();
  EXPECT_TRUE(frontPage.IsShown());
}

}  // namespace
}  // namespace pellumar
