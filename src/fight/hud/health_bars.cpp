/*
 * Applies hits to the numbers in THEPLAYERSTATS and moves the bars to match. Ordinary hits go
 * through ShowHit and specials through LandSpecial; both set the health bar at once, set RedMana
 * as the mana target and enable the sweepers last. CachePlayerDamage has to come before
 * PlayerGetHit, which takes the cached amount.
 */
#include "fight/hud/health_bars.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "localisation/number_formats.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

constexpr float kLowHealth = 0.3f;

float& Health(Side side) {
  return side == Side::Hero ? Stats::playerCurrentHealth : Stats::enemyCurrentHealth;
}
float FullHealth(Side side) { return side == Side::Hero ? Stats::playerHealth : Stats::enemyHealth; }
float& Mana(Side side) { return side == Side::Hero ? Stats::playerCurrentMana : Stats::enemyCurrentMana; }

// Both bounds are cut to whole numbers: shares of 1 and 1.01 turn 1000 into 1000 and 1010, but 50
// into 50 and 50, which leaves no spread.
int DrawDamage(float nominal, double lowShare, double highShare) {
  return Dice().Int(static_cast<int>(nominal * lowShare), static_cast<int>(nominal * highShare));
}

}  // namespace

std::string FormatTons(double damage) { return FormatGrouped(damage) + " Tons"; }

// Resets only the bars and the damage total; the health and mana numbers are not written here.
void HealthBarManager::StartingHealthBar() {
  for (const Side side : kSides) {
    bars[side].Fill->SetFill(1);
    bars[side].RedFill->SetFill(1);
    bars[side].Mana->SetFill(0);
    bars[side].RedMana->SetFill(0);
    bars[side].DamagedFrame->Hide();
  }
  _totalEnemyDamage = 0;
  HideHealthBar();
}

void HealthBarManager::HideHealthBar() {
  HealthbarFolder->Hide();
  _damageTextContainer->Hide();
}

Sequence HealthBarManager::HitEnemy() {
  const int damage = DrawDamage(Stats::playerDamage, 1, 1.01);
  SetDamageText(damage);
  co_await EndOfFrame{};
  Stats::enemyCurrentHealth -= damage;
  _totalEnemyDamage += damage;
  Stats::enemyCurrentMana += Stats::enemyHitManaRate;
  Stats::playerCurrentMana += Stats::playerAttackManaRate;
  co_await ShowHit(Side::Enemy);
}

void HealthBarManager::CachePlayerDamage() {
  // Drawn once and kept, so that the number on screen and the health taken by HitPlayer agree.
  cachedPlayerDamage = DrawDamage(SubtractPlayerDamage, 0.995, 1.005);
  SetDamageText(cachedPlayerDamage);
}

Sequence HealthBarManager::HitPlayer() {
  Stats::playerCurrentHealth -= cachedPlayerDamage;
  // Each blow brings a share of the rate: with a rate of 30 and 3 attacks, 10 a blow.
  // EnemyAttackNumber must not be zero.
  Stats::enemyCurrentMana += Stats::enemyAttackManaRate / Stats::EnemyAttackNumber;
  Stats::playerCurrentMana += Stats::playerHitManaRate / Stats::EnemyAttackNumber;
  co_await ShowHit(Side::Hero);
}

// It stays hidden until the hit is shown.
void HealthBarManager::SetDamageText(int damage) {
  _damageTextContainer->Hide();
  _damageText->text = FormatTons(damage);
}

Sequence HealthBarManager::ShowHit(Side victim) {
  ShowHealth(victim);
  _damageTextShake->Enable();
  co_await EndOfFrame{};
  _damageTextContainer->Show();
  for (const Side side : kSides) ShowManaTarget(side);
  co_await EndOfFrame{};
  CalculateLight(victim);
  // By now Fill and RedMana hold their new values, which the trailing bars are to reach.
  StartSweepers();
}

Sequence HealthBarManager::LandSpecial(Side defender) {
  const bool hero = defender == Side::Hero;
  Health(defender) -= hero ? Stats::_playerCurrentSpecialDamage : Stats::_enemyCurrentSpecialDamage;
  co_await EndOfFrame{};
  ShowHealth(defender);
  Mana(defender) += hero ? Stats::playerSpecialHitManaRate : Stats::enemySpecialHitManaRate;
  co_await EndOfFrame{};
  ShowManaTarget(defender);
  // The attacker has spent its mana, so both its bars drop to empty without a sweep. Its mana
  // number is not changed in this sequence.
  bars[Opponent(defender)].RedMana->SetFill(0);
  bars[Opponent(defender)].Mana->SetFill(0);
  co_await EndOfFrame{};
  CalculateLight(defender);
  StartSweepers();
}

void HealthBarManager::ShowHealth(Side side) { bars[side].Fill->SetFill(Health(side) / FullHealth(side)); }

void HealthBarManager::ShowManaTarget(Side side) { bars[side].RedMana->SetFill(Mana(side) / kFullMana); }

void HealthBarManager::CalculateLight(Side side) {
  // The limit is inclusive: 300 of 1000 lights the mesh. Nothing here turns the light off again.
  if (Health(side) <= FullHealth(side) * kLowHealth) bars[side].mesh->RedLightON();
}

void HealthBarManager::StartSweepers() {
  healthFill->Enable();
  manaFill->Enable();
}

void HealthBarManager::UpdatingNewLevelUplayer() {
  ShowHealth(Side::Hero);
  // RedFill jumps to the same level, so that no trailing strip is left to sweep.
  bars.hero.RedFill->SetFill(bars.hero.Fill->Fill());
}

void HealthBarManager::UpdatingNewEnemyStats() {
  bars.enemy.Fill->SetFill(1);
  bars.enemy.RedFill->SetFill(1);
  bars.enemy.Mana->SetFill(Stats::enemyCurrentMana / kFullMana);
}

}  // namespace pellumar
