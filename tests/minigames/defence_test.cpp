/*
 * Checks the two ways of meeting an enemy attack: stopping a bar against normal blows, and stops
 * followed by a colour order against the special. The automatic player leads up to the moment of
 * interest, then the test waits without playing and presses on its own. Results are read from the
 * static battle numbers, some of them right after the press and some once the game has finished.
 */
#include "minigames/defence/defence.hpp"

#include "fight/fighters/director.hpp"
#include "fight/hud/health_bars.hpp"
#include "minigames/blocking/enemy_attack.hpp"
#include "minigames/mini_game_test.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

class BlockingTest : public MiniGameTest {
 protected:
  // Answers the share of the attack's damage that gets through.
  float StopWhen(StopGrade grade) {
    const auto& blocking = Open<EnemyAttckScript>(Phase::Block);
    PlayUntilPressable(*blocking.StopingButton);
    // Waits without the automatic player, which would otherwise stop the bar itself.
    SecondsUntil([&] { return blocking.bar.Grade() == grade; });
    EXPECT_TRUE(Press("StopsTheBar", 0));
    // Only the first blow of the attack is measured, so the division is by the first damage value.
    return HealthBarManager::SubtractPlayerDamage / Stats::enemyDamage[0];
  }
};

TEST_F(BlockingTest, TheStopDecidesTheDamage) {
  EXPECT_FLOAT_EQ(StopWhen(StopGrade::Missed), 1);
  EXPECT_FLOAT_EQ(StopWhen(StopGrade::Yellow), 0.9f);
  EXPECT_FLOAT_EQ(StopWhen(StopGrade::Green), 0.8f);
  // Open holds the mana at 0 until the phase starts, so this is what one green stop earns: 4
  // shared among the blows, or 2 each if there are two.
  EXPECT_FLOAT_EQ(Stats::playerCurrentMana, 4 / Stats::EnemyAttackNumber);
}

TEST_F(BlockingTest, GodModeTurnsYellowIntoGreenButForgivesNoMiss) {
  game.gamecore->_GodMode_True = true;
  EXPECT_FLOAT_EQ(StopWhen(StopGrade::Yellow), 0.8f);
  EXPECT_FLOAT_EQ(StopWhen(StopGrade::Missed), 1);
}

TEST_F(BlockingTest, ABarThatIsLeftAloneStopsAtItsSeventhTopForEachAttack) {
  // The attack phase comes first so that the blows can be set before the block phase opens with
  // them.
  Open(Phase::Attack);
  Stats::EnemyAttackNumber = 3;
  Stats::enemyDamage = {1000, 2000, 400};
  const auto& blocking = Open<EnemyAttckScript>(Phase::Block);
  const float health = Stats::playerCurrentHealth;
  for (const char* number : {"01", "02", "03"}) {
    PlayUntilPressable(*blocking.StopingButton);
    EXPECT_EQ(blocking._BarNumber->text, number);
    // One sweep goes up and down again. With a span of 100 and a speed of 50 it would last 4 s,
    // and the bar would stop after about 28 s.
    const double sweep = 2 * (TimingBar::kTop - TimingBar::kBottom) / Stats::playerDefenseSpeed;
    EXPECT_NEAR(SecondsUntil([&] { return !blocking.StopingButton->interactable; }) / sweep, 7, 0.25);
  }
  SecondsUntil([&] { return !blocking.IsRunning(); });
  // Bars left alone count as missed, so all the damage gets through: 1000 + 2000 + 400.
  EXPECT_NEAR(health - Stats::playerCurrentHealth, 3400, 20);
}

class DefenceTest : public MiniGameTest {
 protected:
  DefenseSpecialScript& OpenShield() {
    auto& defence = Open<DefenseSpecialScript>(Phase::Defence);
    // The colour buttons come after the stops, so by now the perfect player has stopped the bars.
    PlayUntilPressable(*defence.colourButtons.buttons.front());
    return defence;
  }
};

TEST_F(DefenceTest, AShieldPaysAShardAndSurvivesALethalSpecial) {
  OpenShield();
  const int shards = PlayerProgressScript::_rewarded_Spin_Number;
  Stats::playerCurrentHealth = 100;
  // Played directly and not through Open, which would refill the health on the way to the phase.
  ASSERT_TRUE(player.PlayUntil(Phase::Attack, 60));
  EXPECT_EQ(Stats::playerCurrentHealth, 3);
  EXPECT_EQ(PlayerProgressScript::_rewarded_Spin_Number, shards + 1);
}

TEST_F(DefenceTest, APerfectPlayerShieldsTheEnemysSpecialAndWinsTheBattle) {
  // Starts its own battle without Open, so neither health nor mana is adjusted and the win is
  // earned by play alone.
  GoWithoutAdverts(*this);
  ASSERT_TRUE(ReachFrontPage(*this));
  ASSERT_TRUE(Press("QuickPlayNow"));
  ASSERT_TRUE(player.PlayUntil(Phase::Defence));
  const int shards = PlayerProgressScript::_rewarded_Spin_Number;
  ASSERT_TRUE(player.PlayUntil([] { return ActionAnimationManager::_playerShieldResult; }));
  EXPECT_EQ(OpenPhase(*game.gamecore), Phase::Defence);
  ASSERT_TRUE(player.PlayUntil(Phase::Attack));
  EXPECT_EQ(PlayerProgressScript::_rewarded_Spin_Number, shards + 1);
  EXPECT_EQ(player.Play().result, FightResult::Win);
}

TEST_F(DefenceTest, AWrongColourRestartsTheOrderButNotTheClock) {
  const auto& defence = OpenShield();
  PlayUntil([&] { return defence.cues[1].flames->IsShown(); });
  const float left = defence.clock.left;
  // With flames on the second cue the third is next, so its colour decides which button is the
  // wrong one.
  const bool redIsRight = defence.cues[2].image->sprite == defence.sprites.Of(CueColour::Red);
  ASSERT_TRUE(Press(redIsRight ? "XGreenButtonPush" : "XRedButtonPush"));
  EXPECT_TRUE(defence.cues[0].highlight->IsShown());
  EXPECT_FALSE(defence.cues[0].flames->IsShown());
  EXPECT_LT(defence.clock.left, left);
}

TEST_F(DefenceTest, APressInTheLastFrameDoesNotReopenAFailedShield) {
  const auto& defence = OpenShield();
  // Less than a frame is left, so the press, made with no wait after it, competes with the clock
  // running out.
  SecondsUntil([&] { return defence.clock.left < Time().delta; });
  ASSERT_TRUE(Press("XRedButtonPush", 0));
  EXPECT_TRUE(defence.timeIsUpText->IsShown());
  PlayUntil([&] { return !defence.IsRunning(); });
  EXPECT_FALSE(ActionAnimationManager::_playerShieldResult);
  // The good stops made earlier still count though the shield failed. The band is 1000 wide and
  // ends at 86%: for a special of 10000 it runs from 7600 to 8600.
  EXPECT_NEAR(Stats::_playerCurrentSpecialDamage, Stats::enemySpecialDamage * 0.86f - 500, 500);
}

TEST_F(DefenceTest, MissedBarsBlockNothingAndKeepNoGreenFromTheLastDefence) {
  const auto& defence = OpenShield();
  // Makes sure there is a green frame to be cleared, or the check after reopening would prove
  // nothing.
  ASSERT_EQ(defence.bars[0].frame->colour, kSignalGreen);
  Open(Phase::Defence);
  PlayUntilPressable(*defence.stopButton);
  for (const TimingBar& bar : defence.bars) EXPECT_EQ(bar.frame->colour, defence.frameColour);
  player.skill = Skill::Idle;
  PlayUntil([&] { return !defence.IsRunning(); });
  // Nothing is blocked, so the result lies between the full damage and 1000 above it.
  EXPECT_NEAR(Stats::_playerCurrentSpecialDamage, Stats::enemySpecialDamage + 500, 500);
}

TEST_F(DefenceTest, GodModeEarnsTheShieldChanceWithAnyStops) {
  game.gamecore->_GodMode_True = true;
  const auto& defence = Open<DefenseSpecialScript>(Phase::Defence);
  player.skill = Skill::Idle;
  // Either outcome ends the wait, so the check below decides which one it was.
  PlayUntil([&] { return defence._shieldChanceText->IsActive() || !defence.IsRunning(); });
  EXPECT_TRUE(defence.IsRunning());
}

}  // namespace
}  // namespace pellumar
