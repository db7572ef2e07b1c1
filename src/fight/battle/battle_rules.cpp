/*
 * Works out the numbers of a battle from the two fighters' statistics and levels, mostly by table
 * lookup. `InsertFighters` comes first, since the rewards and `ComparingVariable` read the levels
 * it stores; `ApplyMissionDeltas` comes last and adds to what the others have set. All of them
 * write static fields, so where no table row fits, the values of the previous battle remain. The
 * functions at the end change nothing and only judge a blow or a health value.
 */
#include "fight/battle/battle_rules.hpp"

#include <array>

#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

// Index 0 is level 1. A fifth level needs a row in every table of this type, and more matchups
// too.
template <class Row>
using ByLevel = std::array<Row, 4>;

// A fighter with 1000 full health counts as beaten at 30, not only at 0.
constexpr double kBeatenShare = 0.03;

// What an enemy's level decides. `barSpeed` and `levelUpDrain` act on the hero's side: they become
// `playerDefenseSpeed` and `LevelUpDownForce`.
struct EnemyTier {
  int attacks;
  std::array<float, 3> damage;  // times the enemy's own; 0 leaves that attack's as it was
  float healthPerHeroDamage;
  float specialHitMana;
  float hitMana;
  float barSpeed;
  float levelUpDrain;
};

constexpr ByLevel<EnemyTier> kEnemyTiers{{
    {1, {6, 7, 0}, 9, 14, 4, 0.4f, 0.06f},
    {1, {9, 6, 7}, 12, 16, 3.8f, 0.45f, 0.08f},
    {2, {6, 6, 8}, 14, 17, 3.5f, 0.5f, 0.09f},
    {3, {4, 4, 6}, 17, 18, 3, 0.55f, 0.1f},
}};

struct HeroTier {
  int hits;
  int combo;
  float seconds;
  int specialButtons;
  float specialHitMana;
  float attackManaPerSpeed;
  float attackMana;
};

constexpr ByLevel<HeroTier> kHeroTiers{{
    {9, 7, 16, 3, 22, 0.2f, 3},
    {12, 10, 18, 5, 23, 0.2f, 2.8f},
    {15, 13, 20, 5, 24, 0.18f, 2.4f},
    {18, 18, 22, 5, 26, 0.15f, 2.2f},
}};

struct Matchup {
  float heroLead;  // in levels
  float heroHitMana;
  float enemyAttackMana;
  float yellowWindow;
  float greenWindow;
};

// Leads from 3 to -3 cover every pairing of levels 1 to 4. As the hero falls behind, the timing
// windows narrow and both mana gains grow.
constexpr std::array<Matchup, 7> kMatchups{{
    {3, 15, 11, 0.3f, 0.065f},
    {2, 16, 12, 0.25f, 0.06f},
    {1, 17, 13, 0.2f, 0.055f},
    {0, 18, 14, 0.18f, 0.05f},
    {-1, 19, 15, 0.17f, 0.04f},
    {-2, 20, 16, 0.16f, 0.035f},
    {-3, 21, 17, 0.12f, 0.03f},
}};

// A row for each level of the hero.
constexpr ByLevel<ByLevel<Reward>> kRewards{{
    {{{2, 3}, {2, 3}, {3, 4}, {4, 5}}},
    {{{2, 3}, {2, 3}, {2, 3}, {3, 4}}},
    {{{2, 3}, {2, 3}, {2, 3}, {3, 3}}},
    {{{2, 3}, {2, 3}, {2, 3}, {3, 3}}},
}};

// The match is exact: level 2 gives the second row, while 0, 2.5 or 5 gives null, which callers
// must check.
template <class Row>
const Row* AtLevel(const ByLevel<Row>& table, float level) {
  for (std::size_t index = 0; index < table.size(); ++index) {
    if (level == static_cast<float>(index + 1)) return &table[index];
  }
  return nullptr;
}

// Zero means "not set" in a mission's data, so a mission cannot ask for a level-up bonus of zero.
float UnlessZero(float value, float fallback) { return value != 0 ? value : fallback; }

}  // namespace

void InsertFighters(const FighterStatistics& hero, const FighterStatistics& enemy, float difficulty) {
  Stats::playerLevel = hero._playerLevel;
  Stats::playerHealth = hero._playerHealth;
  Stats::playerSpeed = hero._playerSpeed;
  Stats::playerDamage = hero._playerDamage;
  Stats::playerSpecialDamage = hero._playerSpecialDamage;

  Stats::enemyLevel = enemy._playerLevel;
  Stats::enemySpeed = enemy._playerSpeed * difficulty;
  Stats::enemySpecialDamage = enemy._playerSpecialDamage * difficulty;
  if (const EnemyTier* tier = AtLevel(kEnemyTiers, Stats::enemyLevel)) {
    Stats::EnemyAttackNumber = static_cast<float>(tier->attacks);
    for (std::size_t attack = 0; attack < tier->damage.size(); ++attack) {
      if (tier->damage[attack] == 0) continue;
      Stats::enemyDamage[attack] = enemy._playerDamage * tier->damage[attack] * difficulty;
    }
    // Needs `playerDamage` from above. Difficulty scales only the added part: a level 3 enemy with
    // 500 health against a hero with 20 damage gets 500 + 20 * 14 = 780, and 1060 at difficulty 2.
    Stats::enemyHealth = enemy._playerHealth + Stats::playerDamage * tier->healthPerHeroDamage * difficulty;
  }

  Stats::HaveLevelUp = false;
  // Bonuses for a plain battle; `ApplyMissionDeltas` replaces all four.
  Stats::AddedHealth = hero._playerHealth * 0.5f;
  Stats::AddedSpeed = 1;
  Stats::AddedDamage = hero._playerDamage * 0.3f;
  Stats::AddedSpecialDamage = hero._playerSpecialDamage * 0.4f;
}

// Hero level 1 against enemy level 4 gives {4, 5}. Null if either level is outside the table.
const Reward* RewardAt(float heroLevel, float enemyLevel) {
  const auto* row = AtLevel(kRewards, heroLevel);
  return row ? AtLevel(*row, enemyLevel) : nullptr;
}

void InsertRewards() {
  // Set before the lookup can fail, so this one spin is paid for any pairing, won or lost.
  PlayerProgressScript::_rewarded_Spin_Number = 1;
  const Reward* reward = RewardAt(Stats::playerLevel, Stats::enemyLevel);
  if (!reward) return;
  PlayerProgressScript::_current_Spin_Reward = reward->win;
  GAMECORESCRIPT::_interstitial_Reward = reward->advert;
}

void ComparingVariable() {
  for (const Matchup& matchup : kMatchups) {
    // Hero level 3 against enemy level 2 fits the lead of 1, and the hero then gains speed + 17 +
    // 3 mana when hit. The leads are distinct, so at most one row applies.
    if (Stats::playerLevel != Stats::enemyLevel + matchup.heroLead) continue;
    Stats::playerHitManaRate = Stats::playerSpeed + matchup.heroHitMana + Stats::playerLevel;
    Stats::enemyAttackManaRate = Stats::enemySpeed + matchup.enemyAttackMana + Stats::enemyLevel;
    Stats::playerDefenseYellowSize = matchup.yellowWindow;
    Stats::playerDefenseGreenSize = matchup.greenWindow;
  }
  // Assigns instead of adding, so running it again gives the same result but wipes out a mission's
  // deltas to these fields.
  if (const EnemyTier* tier = AtLevel(kEnemyTiers, Stats::enemyLevel)) {
    Stats::enemySpecialHitManaRate = Stats::enemySpeed * 0.1f + tier->specialHitMana;
    Stats::playerDefenseSpeed = tier->barSpeed;
    Stats::enemyHitManaRate = Stats::enemySpeed * 0.2f + tier->hitMana;
    Stats::LevelUpDownForce = tier->levelUpDrain;
  }
  if (const HeroTier* tier = AtLevel(kHeroTiers, Stats::playerLevel)) {
    BeatEmLimits::MaximumAttackNumbers = tier->hits;
    BeatEmLimits::MAxComboNeeded = tier->combo;
    BeatEmLimits::BeatEmTime = tier->seconds;
    GAMECORESCRIPT::PlayerSpecialButtonNumbers = tier->specialButtons;
    Stats::playerSpecialHitManaRate = Stats::playerSpeed + tier->specialHitMana;
    // A level 3 hero with speed 10 gains 10 * 0.18 + 2.4 = 4.2 mana.
    Stats::playerAttackManaRate = Stats::playerSpeed * tier->attackManaPerSpeed + tier->attackMana;
  }
}

// Call it once per battle, after `CalculateFightVariable`: the deltas are added to the current
// values, so a second call would count them twice.
void ApplyMissionDeltas(const MissionDeltas& mission) {
  PlayerProgressScript::_rewarded_Spin_Number += 1;

  Stats::playerSpecialDamage += mission._playerAddedSpecial;
  Stats::playerHealth += mission._playerStatAddedHealth;
  Stats::playerAttackManaRate += mission._playerStatAttackManaRate;
  Stats::playerDefenseSpeed += mission._playerStatDefenseSpeed;
  Stats::playerDefenseGreenSize += mission._playerStatDefenseGreenSize;
  Stats::playerDefenseYellowSize += mission._playerStatDefenseYellowSize;
  Stats::LevelUpDownForce += mission._statLvlupDownForce;
  Stats::playerHitManaRate += mission._playerStatHitManaRate;
  Stats::playerSpecialHitManaRate += mission._playerStatSpecialHitManaRate;
  for (float& damage : Stats::enemyDamage) damage += mission._statEnemyAddedAttack;
  Stats::enemyHealth += mission._statEnemyAddedHealth;
  Stats::enemySpecialDamage += mission._statEnemyAddedSpecial;
  Stats::enemyAttackManaRate += mission._statEnemyAttackManaRate;
  Stats::enemyHitManaRate += mission._statEnemyHitManaRate;
  Stats::enemySpecialHitManaRate += mission._statEnemySpecialHitManaRate;

  // The current health is still the full health from before the mission's delta.
  Stats::_levelUpPercentage = UnlessZero(mission._levelUpPercentage, 0.25f);
  Stats::AddedHealth = UnlessZero(mission._levelUpAddedHealth, Stats::playerCurrentHealth * 0.5f);
  Stats::AddedSpeed = UnlessZero(mission._levelUpAddedSpeed, 1);
  Stats::AddedDamage = UnlessZero(mission._levelUpAddedDamage, Stats::playerDamage * 0.2f);
  // Includes the mission's own delta, unlike the health bonus: 100 special damage with 50 added
  // gives 150 * 0.3 = 45.
  Stats::AddedSpecialDamage =
      UnlessZero(mission._levelUpAddedSpecialDamage, Stats::playerSpecialDamage * 0.3f);

  // Refilled last, because the health bonus above needs the old value. Without this, a hero raised
  // from 1000 to 1200 would start 200 short.
  Stats::enemyCurrentHealth = Stats::enemyHealth;
  Stats::playerCurrentHealth = Stats::playerHealth;
}

bool IsBeaten(float health, float maxHealth) { return health <= maxHealth * kBeatenShare; }

// A shield wins over everything. A block holds if health at least equals the damage, so 50 against
// 50 is blocked; with neither, the outcome is `Death` whatever the health.
DefenceOutcome HeroDefence(float health, float damage, bool shielded, bool blocked) {
  if (shielded) return DefenceOutcome::Shield;
  return blocked && health >= damage ? DefenceOutcome::NormalBlock : DefenceOutcome::Death;
}

// Also falls if the blow would leave less than the beaten share: of 1000 full health, 100 less 75
// leaves 25, which is below 30, while a blow of 60 leaves 40 and is blocked.
DefenceOutcome EnemyDefence(float health, float maxHealth, float damage) {
  const bool falls = health <= damage || health - damage < maxHealth * kBeatenShare;
  return falls ? DefenceOutcome::Death : DefenceOutcome::NormalBlock;
}

}  // namespace pellumar
