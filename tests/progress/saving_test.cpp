#include "devtools/playtest/autoplayer.hpp"
#include "fight/hud/effects_switch.hpp"
#include "localisation/text_store.hpp"
#include "progress/cloud_record.hpp"
#include "progress/phone.hpp"
#include "progress/storage_notice.hpp"
#include "support/another_user.hpp"
#include "support/screen_sweep.hpp"

namespace pellumar {
namespace {

constexpr UnlockBit kWonHere{UnlockMask::RedMissions, 7};  // opens character 3
// Character 12 is open, and the wallet is smaller than a new player's.
constexpr std::string_view kOtherDevice = R"({"RightOpen":8193,"TotalSpin":400,"CurrentSpin":4})";

class Saving : public testing::Test, public Phone {
 protected:
  StateSaver Slot() const { return StateSaver::Parse(File(kSlot)).value(); }

  struct NoticeSaid {
    bool success = false;
    bool failure = false;
    bool skipped = false;
  };

  // Watches the start-up notice to its end as a player would, and skips a wait that has nothing to go on.
  static NoticeSaid WatchTheNotice(Playtest& run) {
    NoticeSaid said;
    const auto watch = [&](float seconds) {
      for (float waited = 0; waited < seconds && run.game.saveManager->_cloudsavenotif; waited += 0.1f) {
        static_cast<void>(run.Press("AcceptConsent", 0));
        run.Wait(0.1f);
        said.success |= ReadScreen().HasText("SUCCESSFULLY LOADED");
        said.failure |= ReadScreen().HasText("Failed to connect");
      }
    };
    watch(12);
    if (run.game.saveManager->_cloudsavenotif) {
      said.skipped = run.Press("ContinueWithoutSave", 0);
      watch(2);
    }
    return said;
  }
};

TEST_F(Saving, AFirstRunAsksOnceAndARestartBringsEverythingBack) {
  Playtest& first = Launch("de_DE");
  ASSERT_TRUE(first.Press("DeclineConsent"));
  ASSERT_TRUE(ReachFrontPage(first));
  EXPECT_EQ(Prefs().GetInt("Language"), 6);
  // Ten to begin with, and the banner's.
  EXPECT_EQ(File(kSlot), StateSaver::Of({1, 1, 1, 1, 11, 11, 1, 11}).Text());
  first.game.gamecore->TambahJumlahSpin(30);
  first.game.gamecore->Unlocking(kWonHere);
  first.game.vfx->TurnOFF_VFX();
  Save();
  const SaveRecord saved = Record();

  Playtest& second = Launch("en_US");
  Service("cloud fail");
  GoWithoutAdverts(second);
  EXPECT_FALSE(second.Press("AcceptConsent", 8));
  EXPECT_TRUE(FindButton("QuickPlayNow"));
  EXPECT_EQ(Record(), saved);
  EXPECT_EQ(second.game.gamecore->_jumlahSpin, 41);
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(3));
  EXPECT_FALSE(second.game.vfx->_VFX_on);
  EXPECT_EQ(UserLanguageScript::shownLanguage, Language::German);
}

TEST_F(Saving, ASecondDeviceTakesTheSlotsProgressAndGivesItsOwnBack) {
  Put(kSlot, kOtherDevice);
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(12));
  EXPECT_EQ(Record().CurrentSpin, 4);
  EXPECT_EQ(run.game.gamecore->_jumlahSpin, 4);
  run.game.gamecore->TambahJumlahSpin(50);
  run.game.gamecore->Unlocking(kWonHere);
  Save();
  const std::string slot = File(kSlot);
  Quit();

  // The other device has kept its own preferences, and has not won this device's mission.
  Phone other;
  other.Put(kSlot, slot);
  other.Put("preferences.json", R"({"Pellumar":"0","RightChar":8193,"TotalSpin":400,"CurrentSpin":4})");
  ASSERT_TRUE(ReachFrontPage(other.Launch()));
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(3));
  EXPECT_TRUE(PlayerProgressScript::Player_Opened(12));
  EXPECT_EQ(other.Record().TotalSpin, StateSaver::Parse(slot)->TotalSpin);
  EXPECT_EQ(other.Record().CurrentSpin, StateSaver::Parse(slot)->CurrentSpin);
}

TEST_F(Saving, ASlotThatIsNoRecordIsKeptAsideAndCountsAsEmpty) {
  constexpr std::string_view kDamaged = R"({"LeftOpen":255,"TotalSpin":"many"})";
  Put(kSlot, kDamaged);
  const NoticeSaid said = WatchTheNotice(Launch());
  EXPECT_FALSE(said.success);
  EXPECT_TRUE(said.failure);
  EXPECT_EQ(Record().LeftCharOpened, 1);
  EXPECT_EQ(File(SavingUtilities::kRejectedSaveFile), kDamaged);
  EXPECT_EQ(Slot().TotalSpin, 11);
}

TEST_F(Saving, ALaterSlotThatIsNoRecordChangesNothingInTheRecord) {
  Put(kSlot, R"({"month":6,"TotalSpin":40,"CurrentSpin":40})");
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  const SaveRecord loaded = Record();
  ASSERT_EQ(loaded.month, 6);

  constexpr std::string_view kDamaged = R"({"LeftOpen":255,"month":2,"TotalSpin":"many"})";
  Put(kSlot, kDamaged);
  run.game.saveManager->SignIn();
  run.Wait(0.5f);
  EXPECT_EQ(Record(), loaded);
  EXPECT_EQ(File(SavingUtilities::kRejectedSaveFile), kDamaged);
  EXPECT_EQ(File(kSlot), StateSaver::Of(loaded).Text());
}

TEST_F(Saving, SenselessPreferencesGiveAPlayableGame) {
  Put("preferences.json",
      R"({"Tamsil":"0","Language":99,"CurrentSpin":-70,"TotalSpin":2147483647,"VS_A":"all"})");
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  EXPECT_EQ(PlayerProgressScript::firstTime, 0);
  EXPECT_EQ(Record().CurrentSpin, 1);
  EXPECT_EQ(Record().TotalSpin, 2147483647);
  EXPECT_TRUE(run.Press("QuickPlayNow"));
}

TEST_F(Saving, NobodyCanStoreTheEmptyRecordBeforeItIsLoaded) {
  Playtest& run = Launch();
  EXPECT_TRUE(run.WaitUntil([&] { return FindButton("ToCollectionMode") || run.game.gameData->IsShown(); }));
  EXPECT_TRUE(run.game.gameData->IsShown());
}

TEST_F(Saving, TheNoticeRetriesAFailedLoadAndClaimsSuccessOnlyAfterIt) {
  const auto claimsSuccess = [] { return ReadScreen().HasText("SUCCESSFULLY LOADED"); };
  Playtest& skipping = Launch();
  Service("cloud sign-in");
  ASSERT_TRUE(skipping.Press("AcceptConsent"));
  ASSERT_TRUE(skipping.Press("ContinueWithoutSave"));
  EXPECT_FALSE(skipping.WaitUntil(claimsSuccess, 1.1f));
  EXPECT_TRUE(FindButton("QuickPlayNow"));
  Prefs().EraseAll();

  // The data on the device does for the menu, but it is not the cloud's.
  Playtest& falling = Launch();
  Service("cloud open");
  EXPECT_TRUE(falling.WaitUntil([] { return ReadScreen().HasText("Failed to connect"); }, 8));
  EXPECT_FALSE(claimsSuccess());
  EXPECT_TRUE(falling.Press("QuickPlayNow", 2.5f));
  Prefs().EraseAll();

  Put(kSlot, kOtherDevice);
  Playtest& retrying = Launch();
  Service("cloud read");
  ASSERT_TRUE(retrying.Press("ReTrySignIn"));
  Service("cloud ok");
  EXPECT_TRUE(retrying.WaitUntil(claimsSuccess, 2));
  EXPECT_EQ(Record().TotalSpin, 400);
}

struct StartUp {
  const char* cloud;  // the mode that it is told to take
  bool returning;
  bool saysLoaded;  // what the notice says by the time that it says what the cloud did
  bool loads;       // the cloud's data, at last
};

void PrintTo(const StartUp& start, std::ostream* out) {
  *out << start.cloud << (start.returning ? ", returning" : ", first run");
}

// Every conduct that the cloud can be told to take, for a first run and for a returning player; and a slow
// cloud. A returning player goes on with the data on the device, and the notice waits a while for the cloud
// beside it: what the cloud reads after the notice has given up is loaded, but never claimed. A first run has
// nothing else to go on, and waits for as long as the cloud takes.
std::vector<StartUp> StartUps() {
  constexpr std::pair<const char*, bool> kConducts[]{
      {"ok", true},          {"commit", true},  {"commit:silent", true}, {"session:silent", true},
      {"fail", false},       {"silent", false}, {"sign-in", false},      {"sign-in:silent", false},
      {"session", false},    {"open", false},   {"open:silent", false},  {"read", false},
      {"read:silent", false}};
  std::vector<StartUp> starts;
  for (const auto& [cloud, isRead] : kConducts) {
    for (const bool returning : {false, true}) starts.push_back({cloud, returning, isRead, isRead});
  }
  starts.insert(starts.end(), {{"sign-in:late:1", true, true, true},
                               {"sign-in:late:3", true, false, true},
                               {"sign-in:late:1", false, true, true},
                               {"sign-in:late:3", false, true, true}});
  return starts;
}

class TheStartUpNotice : public Saving, public testing::WithParamInterface<StartUp> {};

// The data on the device is ready long before a slow cloud has answered, and is no proof that it will.
TEST_P(TheStartUpNotice, SaysTheCloudsDataWasLoadedOnlyIfItWasRead) {
  const StartUp& start = GetParam();
  if (start.returning) {
    ASSERT_TRUE(ReachFrontPage(Launch()));
  }
  Put(kSlot, kOtherDevice);
  Playtest& run = Launch();
  Service(std::string("cloud ") + start.cloud);

  // What the notice said in the whole of its life.
  const NoticeSaid said = WatchTheNotice(run);
  EXPECT_FALSE(said.skipped && (start.returning || start.loads))
      << "the notice waits for a cloud that answers, and a returning player has the data on the device";
  EXPECT_EQ(said.success, start.saysLoaded);
  EXPECT_NE(said.failure, start.saysLoaded);
  EXPECT_EQ(Record().TotalSpin == 400, start.loads);
  EXPECT_TRUE(run.Press("QuickPlayNow", 1));
}

INSTANTIATE_TEST_SUITE_P(Clouds, TheStartUpNotice, testing::ValuesIn(StartUps()), [](const auto& info) {
  std::string name = info.param.cloud;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !isalnum(c); }, '_');
  return name + (info.param.returning ? "_Returning" : "_FirstRun");
});

TEST_F(Saving, TheRetryPageSavesAgain) {
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  Service("cloud commit");
  run.game.gamecore->TambahJumlahSpin(9);
  Save();
  EXPECT_TRUE(ShardWallet::_waitForSave);
  Service("cloud ok");
  ASSERT_TRUE(run.Press("SavingGame", 0));
  run.Wait(0.5f);
  EXPECT_FALSE(ShardWallet::_waitForSave);
  EXPECT_EQ(Slot().TotalSpin, 20);
}

// A retry that fails again after the player has gone on to a quick play must not cover the battle.
TEST_F(Saving, ARetryThatFailsDuringABattleLeavesTheBattleAlone) {
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  Service("cloud commit");
  run.game.gamecore->TambahJumlahSpin(9);
  Save();
  ASSERT_TRUE(run.Press("SavingGame", 0));
  ASSERT_TRUE(run.Press("QuickPlayNow", 0));
  EXPECT_EQ(Autoplayer(run, Skill::Perfect).Play().result, FightResult::Win);
  EXPECT_FALSE(ShardWallet::_waitForSave);
  EXPECT_FALSE(run.game.gamecore->_retrySavePage->IsShown());
  EXPECT_EQ(run.game.gamecore->_jumlahSpin, Record().CurrentSpin);

  // The return saves again, and its own failure is offered over the menu as ever.
  ASSERT_TRUE(run.Press("ToFrontAgain"));
  EXPECT_TRUE(run.Press("CancelSave", 8));
  EXPECT_TRUE(run.Press("QuickPlayNow", 5));
}

// As a disk mounted read-only, or a folder that another user's start has made: the game can read all of it,
// and write nothing.
void MakeReadOnly(const std::string& folder) {
  using std::filesystem::perms;
  constexpr perms kRead = perms::owner_read | perms::group_read | perms::others_read;
  constexpr perms kSearch = perms::owner_exec | perms::group_exec | perms::others_exec;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::filesystem::permissions(entry.path(), entry.is_directory() ? kRead | kSearch : kRead);
  }
  std::filesystem::permissions(folder, kRead | kSearch);
}

TEST_F(Saving, AFolderThatKeepsNothingSaysSoWithoutCoveringAButtonAndTriesAgain) {
  constexpr std::string_view kNotKept = "Your progress can't be kept on this device.";
  ASSERT_TRUE(ReachFrontPage(Launch()));
  EXPECT_FALSE(ReadScreen().HasText(kNotKept));
  Quit();
  const std::string slot = File(kSlot);
  MakeReadOnly(Folder());
  std::optional<AnotherUser> player(std::in_place);

  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  ASSERT_TRUE(run.Press("QuickPlayNow"));
  EXPECT_EQ(Autoplayer(run, Skill::Perfect).Play().result, FightResult::Win);
  ASSERT_TRUE(run.Press("ToFrontAgain"));
  ASSERT_TRUE(run.WaitUntil([] { return FindButton("CancelSave").has_value(); }, 8));
  EXPECT_TRUE(ReadScreen().HasText("Your progress could not be saved on this device"));
  EXPECT_FALSE(ReadScreen().HasText("internet"));
  ASSERT_TRUE(run.Press("CancelSave"));
  ASSERT_TRUE(run.WaitUntil([] { return FindButton("QuickPlayNow").has_value(); }, 5));
  EXPECT_TRUE(ReadScreen().HasText(kNotKept));
  ScreenSweep(run).Check("the front page under the storage notice");

  // It goes by itself, and the game goes on trying; once the folder takes a write, what was earned is kept.
  EXPECT_TRUE(run.WaitUntil([&] { return !ReadScreen().HasText(kNotKept); }, StorageNotice::kShowing + 1));
  EXPECT_EQ(File(kSlot), slot);
  const int earned = Record().TotalSpin;
  player.reset();
  run.Wait(2.5f);
  EXPECT_EQ(Preferences(PlayerData()).GetInt("TotalSpin"), earned);
}

TEST_F(Saving, BeingSignedOutDuringASaveEndsItsWait) {
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  ShardWallet::_waitForSave = true;
  run.game.saveManager->SaveData();
  Service("cloud session");
  run.Wait(0.1f);
  EXPECT_FALSE(ShardWallet::_waitForSave);
}

class SavingUnderAFault : public Saving, public testing::WithParamInterface<const char*> {};

TEST_P(SavingUnderAFault, LosesNothingOfEitherDevice) {
  Put(kSlot, kOtherDevice);
  Playtest& faulty = Launch();
  Service(GetParam());
  ASSERT_TRUE(ReachFrontPage(faulty));
  faulty.game.gamecore->TambahJumlahSpin(1000);
  faulty.game.gamecore->Unlocking(kWonHere);
  const int wallet = Record().CurrentSpin;
  Save();
  EXPECT_EQ(Slot().RightOpen, 8193);
  if (FindButton("CancelSave")) faulty.Back();
  EXPECT_TRUE(faulty.Press("QuickPlayNow", 1));

  ASSERT_TRUE(ReachFrontPage(Launch()));
  Save();
  EXPECT_EQ(Slot().LeftOpen, 129);
  EXPECT_EQ(Slot().RightOpen, 8193);
  EXPECT_EQ(Slot().CurrentSpin, wallet + 1);  // the new run's banner
}

INSTANTIATE_TEST_SUITE_P(Providers, SavingUnderAFault,
                         testing::Values("cloud fail", "cloud silent", "cloud session", "cloud open",
                                         "cloud open:silent", "cloud read", "cloud read:silent",
                                         "cloud commit", "cloud commit:silent", "adverts fail",
                                         "adverts silent", "adverts banner", "consent fail",
                                         "consent show:silent"));

TEST_F(Saving, ASlotThatWasNeverReadIsMergedBeforeTheFirstCommit) {
  Put(kSlot, kOtherDevice);
  Playtest& run = Launch();
  Service("cloud open:silent");
  ASSERT_TRUE(ReachFrontPage(run));
  run.game.gamecore->Unlocking(kWonHere);
  Service("cloud ok");
  Save();
  EXPECT_EQ(Slot().LeftOpen, 129);
  EXPECT_EQ(Slot().RightOpen, 8193);
  EXPECT_EQ(Slot().TotalSpin, 400);
}

TEST_F(Saving, AFailedOpenKeepsWhatWasEarnedSinceTheLastWrite) {
  Playtest& run = Launch();
  ASSERT_TRUE(ReachFrontPage(run));
  run.game.gamecore->TambahJumlahSpin(9);
  Service("cloud open");
  run.game.saveManager->SignIn();
  run.Wait(0.5f);
  EXPECT_EQ(Record().CurrentSpin, 20);
}

}  // namespace
}  // namespace pellumar
