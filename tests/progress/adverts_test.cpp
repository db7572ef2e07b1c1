/*
 * Plays through the menu and a battle with simulated adverts, and checks what each kind pays, when
 * it is loaded again and that the game goes on afterwards. The fixture is a phone itself: it
 * launches one run, and the tests press buttons in it and switch the advert service's conduct by
 * command. Earnings are counted from the moment when the adverts are ready, which leaves out what
 * the start itself paid.
 */
#include "devtools/playtest/autoplayer.hpp"
#include "progress/advert_manager.hpp"
#include "progress/phone.hpp"

namespace pellumar {
namespace {

class Adverts : public testing::Test, public Phone {
 protected:
  // By which time every kind has loaded but the second interstitial.
  void StartWithAdverts() {
    ASSERT_TRUE(ReachFrontPage(run));
    ASSERT_TRUE(run.WaitUntil([this] { return adverts._rewardAdsReady; }, 3));
    before = Record().CurrentSpin;
  }
  void ClickNineTimes() {
    // Nine is odd and the two buttons alternate, so this ends on the collection page. That is why
    // the tests press "BackToFront" next.
    for (int click = 0; click < 9; ++click) {
      ASSERT_TRUE(run.Press(click % 2 == 0 ? "ToCollectionMode" : "BackToFront"));
    }
    run.Frames(3);
  }
  void CloseAnyAdvert() {
    run.Frames(5);
    // Time is held while an advert is up, so this closes one if there is one and otherwise does
    // nothing. Under a fault either may happen.
    if (Time().held) {
      ASSERT_TRUE(run.Press("CloseAdvert", 5));
    }
  }
  void ReachTheOffer() {
    ASSERT_TRUE(run.Press("QuickPlayNow"));
    // Presses away any dialogue on the way to the offer, and gives up after 60 glances so that a
    // battle stuck elsewhere fails instead of hanging.
    for (int glance = 0; glance < 60 && !battle.RewardInterstitialContainer->IsShown(); ++glance) {
      if (!run.Press("DialogueEndButton", 0)) run.Wait(0.5f);
    }
    ASSERT_TRUE(FindButton("WatchAdsNow"));
  }
  bool AttackBegins() {
    return run.WaitUntil([this] { return OpenPhase(battle) == Phase::Attack; }, 2);
  }
  int Earned() const { return Record().CurrentSpin - before; }

  // The next two references point into this run and must be initialised after it. Another Launch
  // or a Quit would leave all three dangling.
  Playtest& run = Launch();
  BrolvexAds& adverts = *run.game.advertManager;
  GAMECORESCRIPT& battle = *run.game.gamecore;
  int before = 0;
};

TEST_F(Adverts, AFailingBannerIsRetriedEverMoreSlowlyAndPaysWhenItLoads) {
  adverts.DelayTime = 0.5f;
  Service("adverts banner");
  ASSERT_TRUE(run.WaitUntil([] { return BrolvexAds::_isInitialized; }));
  run.Wait(0.5f * (1 + 4 + 9 + 16 + 25) + 0.3f);  // just after the sixth failure
  Service("adverts ok");
  EXPECT_FALSE(run.game.saveManager->_adsLoaded);
  // The five waits make 0.5 * 55 = 27.5 s. The banner is expected within 0.7 s of that, while a
  // sixth wait by the same squares would take 0.5 * 36 = 18 s, so the growth has ended by then.
  run.Wait(0.4f);
  EXPECT_TRUE(run.game.saveManager->_adsLoaded);
  EXPECT_EQ(Record().CurrentSpin, 11);
}

TEST_F(Adverts, AnInterstitialHoldsTimePaysOneShardAndIsReloaded) {
  StartWithAdverts();
  ClickNineTimes();
  const double shownAt = Time().now;
  run.Back();  // too early to close it
  ASSERT_TRUE(run.Press("CloseAdvert"));
  EXPECT_EQ(Time().now, shownAt);
  EXPECT_EQ(Earned(), 1);
  EXPECT_TRUE(run.Press("BackToFront", 0.2f));
  EXPECT_TRUE(run.WaitUntil([this] { return adverts._interstisial_Ready[BrolvexAds::A]; }, 2.1f));
}

TEST_F(Adverts, TheVideoPaysOnlyWhenWatchedToItsEnd) {
  StartWithAdverts();
  for (const char* button : {"LihatIklanUntukTambahSpin", "SkipAdvert"}) ASSERT_TRUE(run.Press(button, 1));
  ASSERT_TRUE(run.Press("LihatIklanUntukTambahSpin", 1));
  // The advert has been opened but not closed. The shards come with the closing, and the skipped
  // video before it paid nothing.
  EXPECT_EQ(Earned(), 0);
  ASSERT_TRUE(run.Press("CloseAdvert"));
  EXPECT_EQ(Earned(), 5);
  EXPECT_EQ(Prefs().GetInt("CurrentSpin"), battle._jumlahSpin);
}

TEST_F(Adverts, TheOfferRunsIntoItsAdvertWhichIsThenSpentUntilTheMenuLoadsTheNext) {
  StartWithAdverts();
  ReachTheOffer();
  ASSERT_TRUE(run.Press("CloseAdvert", 10));
  run.Wait(1);
  EXPECT_TRUE(battle._player_get_reward_Interstitial);
  EXPECT_TRUE(ReadScreen().HasText("You Earned"));
  EXPECT_TRUE(AttackBegins());
  EXPECT_FALSE(ReadScreen().HasText("You Earned"));
  EXPECT_FALSE(adverts.HoldsRewardedInterstitial());

  battle.BackToFrontButton();
  ReachTheOffer();
  run.Back();
  EXPECT_TRUE(AttackBegins());
  EXPECT_FALSE(battle._player_get_reward_Interstitial);
  // Declining the offer leaves its advert unspent, unlike the first round, where showing it used
  // it up.
  EXPECT_TRUE(adverts.HoldsRewardedInterstitial());
}

class AdvertsUnderAFault : public Adverts, public testing::WithParamInterface<const char*> {};

TEST_P(AdvertsUnderAFault, GiveTheMenuAndTheBattleBack) {
  StartWithAdverts();
  // The fault sets in only after the adverts have loaded, so it strikes while they are shown and
  // not while they are fetched.
  Service(GetParam());
  ASSERT_TRUE(run.Press("LihatIklanUntukTambahSpin"));
  CloseAnyAdvert();
  ClickNineTimes();
  CloseAnyAdvert();
  ASSERT_TRUE(run.Press("BackToFront", 4));

  ReachTheOffer();
  ASSERT_TRUE(run.Press("WatchAdsNow"));
  CloseAnyAdvert();
  EXPECT_TRUE(AttackBegins());
  EXPECT_FALSE(battle._black_Screen->IsShown());
}

INSTANTIATE_TEST_SUITE_P(Providers, AdvertsUnderAFault,
                         testing::Values("adverts fail", "adverts silent", "adverts show", "adverts reward",
                                         "adverts close"));

}  // namespace
}  // namespace pellumar
