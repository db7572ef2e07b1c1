/*
 * Hands the static members in which the fight code keeps its state to four KeptStatics objects,
 * grouped as registry, numbers, battle and staging. Nothing calls these objects by name: they are
 * built at namespace scope as the program starts, and passing the statics to their constructors is
 * all that happens here. A static lives as long as the program, so what one test writes is there
 * for the next unless it is put back. Only what is listed is handed over, so a new static that a
 * fight changes needs its own entry.
 */
#include "support/statics.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/mini_game_bases.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/battle/template_registration.hpp"
#include "fight/fighters/director.hpp"
#include "fight/hud/dialogue.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/hud/praise_banner.hpp"
#include "fight/registry.hpp"

namespace pellumar {
namespace {

using Stats = THEPLAYERSTATS;

// The three Register classes each hold a static of their own beside those of StaticScript, so a
// new class of that kind has to be added here by itself.
const KeptStatics registry{StaticScript::_sceneGameCore,
                           StaticScript::_sceneAudioManager,
                           StaticScript::_sceneActionAnimation,
                           StaticScript::_scenePoolManager,
                           StaticScript::_sceneCamManager,
                           StaticScript::_scenePlayerStats,
                           StaticScript::_sceneSaveUtils,
                           StaticScript::_tovrane_save,
                           StaticScript::_lvlUpScript,
                           StaticScript::SelectOn,
                           Register_ActionCam::_actionCam_GameCORE_GameObject,
                           Register_BeatEm::_register_BeatEm_GameCore_GameObject,
                           Register_cameraArmature::_cameraArmature_GameCORE_GameObject};

// Full and current values are separate statics, such as playerHealth and playerCurrentHealth, so
// listing one does not cover the other. The two sides are no mirror images either: the attack
// number is listed for the enemy alone, and the defence speed and sizes for the player alone.
const KeptStatics numbers{Stats::playerLevel,
                          Stats::playerHealth,
                          Stats::playerSpeed,
                          Stats::playerDamage,
                          Stats::playerSpecialDamage,
                          Stats::enemyLevel,
                          Stats::enemyHealth,
                          Stats::enemySpeed,
                          Stats::EnemyAttackNumber,
                          Stats::enemyDamage,
                          Stats::enemySpecialDamage,
                          Stats::CanLevelUp,
                          Stats::HaveLevelUp,
                          Stats::_levelUpPercentage,
                          Stats::AddedHealth,
                          Stats::AddedSpeed,
                          Stats::AddedDamage,
                          Stats::AddedSpecialDamage,
                          Stats::LevelUpDownForce,
                          Stats::enemyCurrentHealth,
                          Stats::playerCurrentHealth,
                          Stats::enemyCurrentMana,
                          Stats::playerCurrentMana,
                          Stats::_playerCurrentSpecialDamage,
                          Stats::_enemyCurrentSpecialDamage,
                          Stats::playerAttackManaRate,
                          Stats::playerHitManaRate,
                          Stats::playerSpecialHitManaRate,
                          Stats::enemyAttackManaRate,
                          Stats::enemyHitManaRate,
                          Stats::enemySpecialHitManaRate,
                          Stats::playerDefenseSpeed,
                          Stats::playerDefenseYellowSize,
                          Stats::playerDefenseGreenSize};

// A value left over here can make a test pass for nothing: the staging test of a second fight
// start expects EnemyIntroEnds to be true, which a flag still set by an earlier fight would
// satisfy.
const KeptStatics battle{GAMECORESCRIPT::ActToPlay,
                         GAMECORESCRIPT::PlayerSpecialButtonNumbers,
                         GAMECORESCRIPT::commenceGodMode,
                         GAMECORESCRIPT::EnemyIntroEnds,
                         GAMECORESCRIPT::PlayerIntroEnds,
                         GAMECORESCRIPT::_delaySpecialMove,
                         BeatEmLimits::MaximumAttackNumbers,
                         BeatEmLimits::MAxComboNeeded,
                         BeatEmLimits::BeatEmTime,
                         BeatEmLimits::totalAttackAnimation,
                         LevelUpStance::_playerToLevelUp_IdleStance};

// The camera test expects the stage views to begin at _dragCam and the action cameras at index 0,
// so a turn carried over from another fight would upset it. Fighting is a whole record, with the
// hero's Dialogue inside, and one entry names all of it; _DialogueEnded is a static apart and
// needs its own.
const KeptStatics staging{ActionAnimationManager::NumberOfQueuedAnim,
                          ActionAnimationManager::delayActionCamChange,
                          ActionAnimationManager::_playerShieldResult,
                          ActionAnimationManager::_playerBlockResult,
                          CameraManagersScript::_numberOfActiveCamera,
                          CameraManagersScript::_ignoreRotateCam,
                          CameraManagersScript::delayActionCam,
                          HealthBarManager::SubtractPlayerDamage,
                          HealthBarManager::_totalEnemyDamage,
                          DialogueManager::Fighting,
                          DialogueManager::_DialogueEnded,
                          AppreciationTextScript::_AppTextCode};

}  // namespace

}  // namespace pellumar
