/*
 * Kills a game that saves in every frame, 25 times at varying moments, and checks that the next
 * start can read both the preferences and the cloud slot. The game runs in a child process and
 * reports its progress through a counter in shared memory.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "devtools/monkey/child_process.hpp"
#include "phone.hpp"
#include "progress/cloud_record.hpp"

namespace pellumar {
namespace {

// Each frame writes both files, so that nearly every kill falls into a write.
void EarnAndSaveForEver(Phone& phone, std::atomic<int>& shardsStored) {
  Playtest& playtest = phone.Launch();
  GoWithoutAdverts(playtest);
  if (!ReachFrontPage(playtest)) return;
  playtest.game.saveManager->_adsLoaded = true;
  while (true) {
    playtest.game.gamecore->TambahJumlahSpin(1);
    playtest.game.saveManager->SaveData();
    playtest.Frames();
    // Stored only after the saves of the frame, so the parent never sees a count that has yet to
    // be written.
    shardsStored = phone.Record().CurrentSpin;
  }
}

TEST(KillingTest, NeverLeavesASaveThatTheNextStartCannotRead) {
  using std::chrono::microseconds;
  Phone phone;
  ASSERT_TRUE(ReachFrontPage(phone.Launch()));
  phone.Quit();

  Random dice(1);
  const Shared<std::atomic<int>> shardsStored;
  for (int kill = 0; kill < 25; ++kill) {
    const int enough = *shardsStored + 20;
    ChildProcess game([&] { EarnAndSaveForEver(phone, *shardsStored); });
    for (int waits = 0; *shardsStored < enough; ++waits) {
      ASSERT_LT(waits, 60'000) << "the game has not come to save";
      std::this_thread::sleep_for(microseconds(1000));
    }
    std::this_thread::sleep_for(microseconds(dice.Int(0, 3000)));
    game.Kill();

    // Each must do without the other.
    const int stored = *shardsStored;
    phone.Launch();
    // A kill between the write and the counter's update leaves the file one ahead: 41 on disk with
    // 40 reported.
    ASSERT_THAT(Prefs().GetInt("CurrentSpin") - stored, testing::AnyOf(0, 1));
    const std::optional<StateSaver> slot = StateSaver::Parse(PlayerData().Read(Phone::kSlot).value_or(""));
    ASSERT_TRUE(slot);
    ASSERT_GE(slot->CurrentSpin, stored - 2);
    ASSERT_EQ(phone.File("preferences.json.unreadable"), "");
    phone.Quit();
  }
}

}  // namespace
}  // namespace pellumar
