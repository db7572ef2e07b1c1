// A new player at the front page, and the taps that the menu's tests have in common.
#pragma once

#include "devtools/playtest/autoplayer.hpp"
#include "fight/fighters/spawner.hpp"
#include "progress/phone.hpp"

namespace pellumar {

class MenuTest : public testing::Test, public Phone {
 protected:
  void SetUp() override { Restart(); }

  void Restart() {
    run = &Launch();
    GoWithoutAdverts(*run);
    ASSERT_TRUE(ReachFrontPage(*run));
  }

  testing::AssertionResult Press(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
      if (!run->Press(button, 10)) return testing::AssertionFailure() << button << " could not be pressed";
    }
    return testing::AssertionSuccess();
  }

  // Once the page has settled.
  bool Offers(std::string_view button) {
    run->Wait(0.2f);
    return FindButton(button).has_value();
  }

  // The code of whoever stands on that platform, once the spawns are over.
  std::string Standing(Side side) {
    run->Wait(0.5f);
    const auto& occupants = run->game.spawner->FrontPage(side).Children();
    return occupants.size() == 1 ? occupants.front()->Name() : "";
  }

  testing::AssertionResult OpenMissionsOf(int character) {
    return Press({"ToCollectionMode", fmt::format("charButton:{}", character), "PickACharToOpen"});
  }

  // False if the shards ran out first.
  bool WinTheSpin() {
    while (run->Press("StartSpin", 1) && run->Press("StopSpin")) run->Wait(4);
    return FindButton("ConfirmationButton").has_value();
  }

  FightReport Fight(Skill skill) { return Autoplayer(*run, skill).Play(); }
  void SetWallet(int shards) { run->game.gamecore->_jumlahSpin = run->game.saveRecord->CurrentSpin = shards; }

  Playtest* run = nullptr;
};

}  // namespace pellumar
