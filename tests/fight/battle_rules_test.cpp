/*
 * Pins the numbers that the fighters' levels, the difficulty and a mission's deltas give a battle,
 * and the outcomes of special attacks. SetUpBattle puts the fighters and rewards in place and has
 * the rules computed into static fields, which the tests read back and compare with tables through
 * the Are matcher. Those statics outlast a set-up, so what one case leaves is there for the next.
 */
#include "fight/battle/battle_rules.hpp"

#include <gmock/gmock.h>

#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;
using testing::ElementsAre;
using testing::FloatEq;
using testing::Pointwise;

// The hero has 100 damage and a speed of 5; the enemy, 10 damage and a speed of 10.
void SetUpBattle(float heroLevel, float enemyLevel, float difficulty = 1) {
  // The calculation takes no arguments, so the fighters have to be in place before it.
  InsertFighters({2000, heroLevel, 100, 5, 3000}, {5000, enemyLevel, 10, 10, 4000}, difficulty);
  InsertRewards();
  Stats::CalculateFightVariable();
}

// Pointwise asks for equal lengths as well as nearly equal floats, so a missing number fails too.
MATCHER_P(Are, expected, testing::PrintToString(expected)) {
  return ExplainMatchResult(Pointwise(FloatEq(), expected), arg, result_listener);
}
using Numbers = std::vector<float>;

TEST(BattleRules, TheEnemysLevelSetsItsStrength) {
  // Attacks, their three damages, health, two mana rates, the bars' speed and the level-up's drain.
  const Numbers byLevel[]{
      {1, 120, 140, 0, 6800, 16, 8, 0.4f, 0.06f},
      {1, 180, 120, 140, 7400, 18, 7.8f, 0.45f, 0.08f},
      {2, 120, 120, 160, 7800, 19, 7.5f, 0.5f, 0.09f},
      {3, 80, 80, 120, 8400, 20, 7, 0.55f, 0.1f},
  };
  for (int level = 1; level <= 4; ++level) {
    // The difficulty of 2 doubles the damages: at level 2 they are 180, 120 and 140 here, against
    // the 90, 60 and 70 to which the mission test adds its 5 at difficulty 1.
    SetUpBattle(1, level, 2);
    const Numbers numbers{Stats::EnemyAttackNumber, Stats::enemyDamage[0],     Stats::enemyDamage[1],
                          Stats::enemyDamage[2],    Stats::enemyCurrentHealth, Stats::enemySpecialHitManaRate,
                          Stats::enemyHitManaRate,  Stats::playerDefenseSpeed, Stats::LevelUpDownForce};
    EXPECT_THAT(numbers, Are(byLevel[level - 1])) << level;
    // Twice the 4000 of the set-up, whatever the level.
    EXPECT_EQ(Stats::enemySpecialDamage, 8000);
  }
}

TEST(BattleRules, TheHerosLevelSetsItsTurn) {
  // In a row: the limit on attacks, the combo needed, the time, then the hero's mana rates for its
  // special hit and its attack.
  const Numbers byLevel[]{
      {9, 7, 16, 27, 4}, {12, 10, 18, 28, 3.8f}, {15, 13, 20, 29, 3.3f}, {18, 18, 22, 31, 2.95f}};
  for (int level = 1; level <= 4; ++level) {
    SetUpBattle(level, 1);
    const Numbers numbers{static_cast<float>(BeatEmLimits::MaximumAttackNumbers),
                          static_cast<float>(BeatEmLimits::MAxComboNeeded), BeatEmLimits::BeatEmTime,
                          Stats::playerSpecialHitManaRate, Stats::playerAttackManaRate};
    EXPECT_THAT(numbers, Are(byLevel[level - 1])) << level;
  }
}

TEST(BattleRules, TheMatchupSetsManaWindowsAndRewards) {
  const struct {
    float hero, enemy;
    Numbers numbers;
    int win, advert;
  } cases[]{
      {2, 2, {25, 26, 0.18f, 0.05f}, 2, 3},  {2, 1, {24, 24, 0.2f, 0.055f}, 2, 3},
      {3, 1, {24, 23, 0.25f, 0.06f}, 2, 3},  {4, 1, {24, 22, 0.3f, 0.065f}, 2, 3},
      {3, 4, {27, 29, 0.17f, 0.04f}, 3, 3},  {1, 3, {26, 29, 0.16f, 0.035f}, 3, 4},
      {2, 4, {27, 30, 0.16f, 0.035f}, 3, 4}, {1, 4, {27, 31, 0.12f, 0.03f}, 4, 5},
      {9, 4, {27, 31, 0.12f, 0.03f}, 4, 5},  // no such level: as the last battle left them
  };
  // The order counts: the last row is right only straight after 1 against 4, whose values are
  // still in the statics.
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.hero << " against " << each.enemy);
    SetUpBattle(each.hero, each.enemy);
    EXPECT_THAT((Numbers{Stats::playerHitManaRate, Stats::enemyAttackManaRate, Stats::playerDefenseYellowSize,
                         Stats::playerDefenseGreenSize}),
                Are(each.numbers));
    EXPECT_EQ(PlayerProgressScript::_current_Spin_Reward, each.win);
    EXPECT_EQ(GAMECORESCRIPT::_interstitial_Reward, each.advert);
  }
}

Numbers LevelUpValues() {
  return {Stats::_levelUpPercentage, Stats::AddedHealth, Stats::AddedSpeed, Stats::AddedDamage,
          Stats::AddedSpecialDamage};
}

TEST(BattleRules, AMissionAddsItsDeltasAndHasLevelUpValuesOfItsOwn) {
  SetUpBattle(2, 2);
  EXPECT_THAT(LevelUpValues(), Are(Numbers{0.15f, 1000, 1, 30, 1200}));

  ApplyMissionDeltas({._statEnemyAddedHealth = 800,
                      ._statEnemyAddedAttack = 5,
                      ._playerStatAddedHealth = 500,
                      ._playerAddedSpecial = 1000});
  // A mission that gives no level-up values still moves two of them: the share from 0.15 to 0.25
  // and the damage from 30 to 20.
  EXPECT_THAT(LevelUpValues(), Are(Numbers{0.25f, 1000, 1, 20, 1200}));
  EXPECT_THAT(Stats::enemyDamage, ElementsAre(95, 65, 75));
  // The set-up's 5000 and 1200 for level 2, then the mission's 800.
  EXPECT_EQ(Stats::enemyCurrentHealth, 7000);
  EXPECT_EQ(Stats::playerCurrentHealth, 2500);
  EXPECT_EQ(PlayerProgressScript::_rewarded_Spin_Number, 2);

  ApplyMissionDeltas({._levelUpPercentage = 0.05f,
                      ._levelUpAddedHealth = 7,
                      ._levelUpAddedSpeed = 8,
                      ._levelUpAddedDamage = 9,
                      ._levelUpAddedSpecialDamage = 10});
  EXPECT_THAT(LevelUpValues(), Are(Numbers{0.05f, 7, 8, 9, 10}));
}

// The third argument brings the shield. With the fourth, 100 holds against an equal 100 but not
// against 200; with neither, even 50 is death.
TEST(BattleRules, HowASpecialAttackIsTaken) {
  EXPECT_EQ(HeroDefence(100, 200, true, false), DefenceOutcome::Shield);
  EXPECT_EQ(HeroDefence(100, 200, false, true), DefenceOutcome::Death);
  EXPECT_EQ(HeroDefence(100, 100, false, true), DefenceOutcome::NormalBlock);
  EXPECT_EQ(HeroDefence(100, 50, false, false), DefenceOutcome::Death);

  // At exactly three in a hundred the enemy keeps its feet, but is beaten.
  EXPECT_EQ(EnemyDefence(500, 1000, 470), DefenceOutcome::NormalBlock);
  // 500 less 471 leaves 29 of 1000, under the limit of 30.
  EXPECT_EQ(EnemyDefence(500, 1000, 471), DefenceOutcome::Death);
  EXPECT_TRUE(IsBeaten(30, 1000));
  EXPECT_FALSE(IsBeaten(30.01f, 1000));
}

}  // namespace

}  // namespace pellumar
