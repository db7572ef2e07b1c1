// The whole game at its front page, with a player who can fight its battles by taps.
#pragma once

#include <gmock/gmock.h>

#include "devtools/playtest/autoplayer.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "support/front_page.hpp"

namespace pellumar {

class BattleTest : public testing::Test, public Playtest {
 protected:
  using Stats = THEPLAYERSTATS;

  explicit BattleTest(const PlaytestOptions& options = {}) : Playtest(options) {}

  void SetUp() override {
    GoWithoutAdverts(*this);
    ASSERT_TRUE(ReachFrontPage(*this));
  }

  void StartQuickPlay() { ASSERT_TRUE(Press("QuickPlayNow")); }

  GAMECORESCRIPT& battle = *game.gamecore;
  Autoplayer player{*this, Skill::Perfect};
};

}  // namespace pellumar
