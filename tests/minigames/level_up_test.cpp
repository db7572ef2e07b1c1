/*
 * Plays the chance to level up with good, idle and late players, and checks the level, the mana
 * and the fighter afterwards. A perfect player fills the gauge by tapping and then stops three
 * bars. Whatever the outcome, the battle must return to the attack phase with the chance used up.
 */
#include "minigames/level_up/level_up.hpp"

#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "minigames/mini_game_test.hpp"

namespace pellumar {
namespace {

class LevelUpTest : public MiniGameTest {
 protected:
  GeneratePowerScript& OpenChance() {
    auto& chance = Open<GeneratePowerScript>(Phase::LevelUp);
    level = Stats::playerLevel;
    return chance;
  }

  void ExpectTheBattleGoesOnAtLevel(float expected) {
    ASSERT_TRUE(player.PlayUntil(Phase::Attack, 90));
    EXPECT_EQ(Stats::playerLevel, expected);
    EXPECT_FALSE(Stats::CanLevelUp);
  }

  float level = 0;
};

TEST_F(LevelUpTest, AFullGaugeAndThreeGoodStopsBringANewFormThatFightsOn) {
  OpenChance();
  game.spawner->nextLvlUpChar = {8, 3};
  const PlayerScript* oldForm = game.director->heroCharScript;
  ExpectTheBattleGoesOnAtLevel(level + 1);
  // Only the addresses are compared, as the old form may no longer exist.
  EXPECT_NE(game.director->heroCharScript, oldForm);
  EXPECT_TRUE(player.PlayUntil(Phase::Block, 60));
}

TEST_F(LevelUpTest, AnEmptyGaugeSpendsTheChanceAndTheMana) {
  OpenChance();
  // Open keeps the mana at 0 up to this phase, so it needs a value here for its loss to be seen.
  Stats::playerCurrentMana = 60;
  player.skill = Skill::Idle;
  ExpectTheBattleGoesOnAtLevel(level);
  EXPECT_EQ(Stats::playerCurrentMana, 0);
}

TEST_F(LevelUpTest, AClockThatRunsOutFreezesTheBarsUntilTheyAreStopped) {
  const auto& chance = OpenChance();
  PlayUntil(
      [&] { return chance.bars[1].dial->Parent() == chance.frontPage && chance.stopButton->interactable; });
  Wait(10.5f);
  const float frozenAt = chance.bars[1].Fill();
  Wait(3);
  EXPECT_EQ(chance.bars[1].Fill(), frozenAt);
  EXPECT_FALSE(chance.resultTextFolder->IsShown());
  // The perfect player now stops the frozen bars, but too late to gain a level.
  ExpectTheBattleGoesOnAtLevel(level);
}

TEST_F(LevelUpTest, GodModeDrainsOnlyTheUpperHalfOfTheGauge) {
  game.gamecore->_GodMode_True = true;
  const auto& chance = OpenChance();
  PlayUntilPressable(*chance.fullScreenButton);
  // Six taps stay in the lower half and lose nothing. Six more reach the upper half, where 2 s
  // cost 0.06 of the gauge, or 0.03 a second.
  for (const float drained : {0.f, 0.06f}) {
    for (int tap = 0; tap < 6; ++tap) ASSERT_TRUE(Press("AddingPower"));
    const float fill = chance.generatorImage->Fill();
    Wait(2);
    EXPECT_NEAR(fill - chance.generatorImage->Fill(), drained, 0.002f);
  }
}

}  // namespace
}  // namespace pellumar
