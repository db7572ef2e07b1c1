/*
 * Adds the battle's names to the table that `get` and `set` look up, each with a bare pointer to
 * the variable itself, so a write through the table changes the running battle at once. Static
 * members need no object, while the last few entries of the list are reached through `game`.
 */
#include "devtools/playtest/battle_fields.hpp"

#include "fight/battle/act.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "scene/game_scene.hpp"

// Makes the name from the code's own spelling: FIELD(StaticScript, SelectOn) gives
// "StaticScript.SelectOn" and &StaticScript::SelectOn. It suits static members only, since a
// pointer to a non-static member fits none of the types in `Field`.
#define FIELD(Class, field) \
  { #Class "." #field, &Class::field }

namespace pellumar {

// `game.gamecore` and `game.act` must be set before the call, and their objects must live as long
// as the table is used.
void AddBattleFields(FieldTable& fields, GameScene& game) {
  // Inserting keeps an entry that is already there, so a name that came with the table wins over
  // the same name here.
  fields.insert({
      FIELD(THEPLAYERSTATS, playerLevel),
      FIELD(THEPLAYERSTATS, playerHealth),
      FIELD(THEPLAYERSTATS, playerSpeed),
      FIELD(THEPLAYERSTATS, playerDamage),
      FIELD(THEPLAYERSTATS, playerSpecialDamage),
      FIELD(THEPLAYERSTATS, enemyLevel),
      FIELD(THEPLAYERSTATS, enemyHealth),
      FIELD(THEPLAYERSTATS, enemySpeed),
      FIELD(THEPLAYERSTATS, EnemyAttackNumber),
      FIELD(THEPLAYERSTATS, enemySpecialDamage),
      FIELD(THEPLAYERSTATS, CanLevelUp),
      FIELD(THEPLAYERSTATS, HaveLevelUp),
      FIELD(THEPLAYERSTATS, _levelUpPercentage),
      FIELD(THEPLAYERSTATS, AddedHealth),
      FIELD(THEPLAYERSTATS, AddedSpeed),
      FIELD(THEPLAYERSTATS, AddedDamage),
      FIELD(THEPLAYERSTATS, AddedSpecialDamage),
      FIELD(THEPLAYERSTATS, LevelUpDownForce),
      FIELD(THEPLAYERSTATS, enemyCurrentHealth),
      FIELD(THEPLAYERSTATS, playerCurrentHealth),
      FIELD(THEPLAYERSTATS, enemyCurrentMana),
      FIELD(THEPLAYERSTATS, playerCurrentMana),
      FIELD(THEPLAYERSTATS, _playerCurrentSpecialDamage),
      FIELD(THEPLAYERSTATS, _enemyCurrentSpecialDamage),
      FIELD(THEPLAYERSTATS, playerAttackManaRate),
      FIELD(THEPLAYERSTATS, playerHitManaRate),
      FIELD(THEPLAYERSTATS, playerSpecialHitManaRate),
      FIELD(THEPLAYERSTATS, enemyAttackManaRate),
      FIELD(THEPLAYERSTATS, enemyHitManaRate),
      FIELD(THEPLAYERSTATS, enemySpecialHitManaRate),
      FIELD(THEPLAYERSTATS, playerDefenseSpeed),
      FIELD(THEPLAYERSTATS, playerDefenseYellowSize),
      FIELD(THEPLAYERSTATS, playerDefenseGreenSize),
      FIELD(PlayerProgressScript, _rewarded_Spin_Number),
      FIELD(PlayerProgressScript, _current_Spin_Reward),
      FIELD(GAMECORESCRIPT, SpinBonusEarned),
      FIELD(GAMECORESCRIPT, _interstitial_Reward),
      FIELD(GAMECORESCRIPT, ActToPlay),
      FIELD(GAMECORESCRIPT, commenceGodMode),
      FIELD(HealthBarManager, _totalEnemyDamage),
      FIELD(StaticScript, SelectOn),
      {"BeatEmScript.MaximumAttackNumbers", &BeatEmLimits::MaximumAttackNumbers},
      {"BeatEmScript.MAxComboNeeded", &BeatEmLimits::MAxComboNeeded},
      {"BeatEmScript.BeatEmTime", &BeatEmLimits::BeatEmTime},
      {"GAMECORESCRIPT._GodMode_True", &game.gamecore->_GodMode_True},
      {"GAMECORESCRIPT._resultIsWin", &game.gamecore->_resultIsWin},
      {"ACTVersusScript.GameCanLevelUp", &game.act->GameCanLevelUp},
      {"ACTVersusScript._addedDifficulties", &game.act->_addedDifficulties},
  });
  // The names count from 1 and the array from 0: `enemyDamage1` is element 0. Assigning by key
  // replaces an earlier entry, unlike the insertion above.
  for (std::size_t attack = 0; attack < THEPLAYERSTATS::enemyDamage.size(); ++attack) {
    fields[fmt::format("THEPLAYERSTATS.enemyDamage{}", attack + 1)] = &THEPLAYERSTATS::enemyDamage[attack];
  }
}

}  // namespace pellumar
