// A quick-play battle in which the test decides what comes next, and that is played by taps.
#pragma once

#include <gmock/gmock.h>

#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/playtest.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "minigames/shared/mini_game.hpp"
#include "platform/ui/widgets.hpp"
#include "support/front_page.hpp"

namespace pellumar {

class MiniGameTest : public testing::Test, public Playtest {
 protected:
  using Stats = THEPLAYERSTATS;

  explicit MiniGameTest(const PlaytestOptions& options = {}) : Playtest(options) {}

  // Starts a battle if none is under way, and plays perfectly until that phase opens anew. Neither fighter
  // falls on the way.
  template <class Game = MiniGame>
  Game& Open(Phase phase) {
    if (!std::exchange(started_, true)) StartBattle();
    player.skill = Skill::Perfect;
    PlayUntil([&] { return OpenPhase(*game.gamecore) != phase; });
    PlayUntil([&] {
      if (OpenPhase(*game.gamecore) == phase) return true;
      Stats::playerCurrentHealth = Stats::playerHealth / 2;
      Stats::enemyCurrentHealth = Stats::enemyHealth;
      Stats::playerCurrentMana = phase == Phase::Special ? 150 : 0;
      Stats::enemyCurrentMana = phase == Phase::Defence ? 150 : 0;
      Stats::CanLevelUp = phase == Phase::LevelUp;
      Stats::_levelUpPercentage = 0.5f;
      return false;
    });
    return dynamic_cast<Game&>(*MiniGameOf(*game.gamecore, phase));
  }

  void PlayUntil(const std::function<bool()>& condition) { ASSERT_TRUE(player.PlayUntil(condition, 200)); }
  void PlayUntilPressable(const Button& button) {
    PlayUntil([&] { return button.IsRunning() && button.interactable; });
  }
  // Without playing.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time().now;
    EXPECT_TRUE(WaitUntil(condition, 60));
    return Time().now - start;
  }

  Autoplayer player{*this, Skill::Perfect};

 private:
  void StartBattle() {
    GoWithoutAdverts(*this);
    ASSERT_TRUE(ReachFrontPage(*this));
    ASSERT_TRUE(Press("QuickPlayNow"));
  }

  bool started_ = false;
};

}  // namespace pellumar
