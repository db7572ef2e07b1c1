/*
 * Assembles the battle scene in passes that depend on one another. The managers are added as
 * components and their pointers stored in `GameScene`, then those pointers are copied into the
 * managers that need them, and last come the arena, cameras, HUD and other parts. The later
 * builders take the pointers from the scene and dereference them directly, so a manager has to
 * exist before its users are built.
 */
#include "scene/battle/battle.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/act.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/roster.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/effects_switch.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "fight/stage/lighting.hpp"
#include "platform/render/view.hpp"
#include "progress/save_manager.hpp"
#include "scene/battle/fighter_template.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

void AddManagers(GameScene& game) {
  game.registry = &game.core.Add<StaticScript>();
  game.gamecore = &game.core.Add<GAMECORESCRIPT>();
  game.director = &game.core.Add<ActionAnimationManager>();
  game.spawner = &game.core.Add<NewPoolManager>();
  game.cameras = &game.core.Add<CameraManagersScript>();
  game.audio = &game.core.Add<AudioManagerScript>();
  game.lighting = &game.core.Add<LightingManagerScript>();
  game.healthBars = &game.core.Add<HealthBarManager>();
  game.vfx = &game.core.Add<VFXManagerScript>();
  // On an object of its own, since everything there is disabled between battles.
  game.act = &game.root.AddChild("Act").AddDisabled<ACTVersusScript>();
}

// Needs the registry and the battle from `AddManagers`. The two save components sit on a hidden
// object of their own, not on the core.
void AddGameData(GameScene& game) {
  game.gameData = &game.root.AddHiddenChild("GameData");
  game.saveRecord = &game.gameData->Add<TovraneSave>();
  game.saveManager = &game.gameData->Add<SavingUtilities>();
  game.saveManager->_tovrane_save = game.saveRecord;
  game.saveManager->_gamecore = game.gamecore;
  game.registry->GameData = game.gameData;
}

// Copies the pointers as they stand now, so one that is set in the scene later would not reach the
// battle. The save pointers come from `AddGameData`, which therefore has to run first.
void BindStateMachine(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;
  battle._playerStats = &game.core.Add<THEPLAYERSTATS>();
  battle._playerStats->healthbarmanager = game.healthBars;
  battle.ACTFolder = &game.act->Owner();
  battle.actmanager = &game.core.Add<ACTManagerScript>();
  battle.actmanager->_actScriptContainer = battle.ACTFolder;
  battle.healthbar = game.healthBars;
  battle.camManager = game.cameras;
  battle._actionAnimationScript = game.director;
  battle._audioMan = game.audio;
  battle._poolmanager = game.spawner;
  battle._lightManager = game.lighting;
  battle._vsAct_Script = game.act;
  battle._vfxManager = game.vfx;
  battle._saveUtility = game.saveManager;
  battle._tovrane_save = game.saveRecord;
  // The act script lives on an object outside the core's components, so it is handed the core as
  // its way back.
  game.act->GamecoreObject = &game.core;
}

void BindFighters(GameScene& game) {
  NewPoolManager& spawner = *game.spawner;
  spawner._gamecore = game.gamecore;
  spawner._actionAnimationManager = game.director;
  spawner._vsAct_Script = game.act;
  spawner._camManager = game.cameras;
  spawner._vfxManager = game.vfx;
  spawner._instantiatedList = &game.core.Add<InstantiatedMoldkinList>();
  // Slot and code go together: `templates[i]` holds the fighter of `AtIndex(i)`. A template keeps
  // just the id, and the fighter is built when the template is run.
  for (int index = 0; index < CharacterCode::kCount; ++index) {
    spawner.templates[index] = FighterTemplate(CharacterCode::AtIndex(index).Text());
  }

  // False picks the motion of fighters that are not monsters; `BuildFighter` passes the roster's
  // monster flag in the same place.
  game.director->AddAnim = LoadFighterMotion(false).attacks;
  game.director->camManager = game.cameras;
  game.director->_healthbarmanager = game.healthBars;
}

void AddScreenEffects(GameScene& game) {
  game.vfx->effectsObject = &game.world.AddChild("Screen effects");
  game.vfx->effectsObject->Add<Bloom>();
  game.vfx->_OnColor = palette::kGreen;
  game.vfx->_OffColor = palette::kRed;
}

}  // namespace

void BuildBattle(GameScene& game) {
  AddManagers(game);
  AddGameData(game);
  BindStateMachine(game);
  BindFighters(game);
  AddScreenEffects(game);

  BuildArena(game);
  BuildCameraRigs(game);
  BuildBattleSounds(game);
  BuildHud(game);
  BuildDialogue(game);
  BuildPraise(game);
  BuildEndScreen(game);
  BuildFlashes(game);
  BuildGates(game);
}

}  // namespace pellumar
