/*
 * Looks up the managers on its own object, the save components on GameData and the mission record
 * on the collection page, and keeps them in static pointers.
 */
#include "fight/registry.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {

Sequence StaticScript::RegisterScripts() {
  co_await EndOfFrame{};
  _sceneGameCore = &Owner().Get<GAMECORESCRIPT>();
  _sceneAudioManager = &Owner().Get<AudioManagerScript>();
  _sceneActionAnimation = &Owner().Get<ActionAnimationManager>();
  _scenePoolManager = &Owner().Get<NewPoolManager>();
  _sceneCamManager = &Owner().Get<CameraManagersScript>();
  _scenePlayerStats = &Owner().Get<THEPLAYERSTATS>();
  // The pointers are static, so without GameData these two keep whatever they held before.
  if (GameData) {
    _sceneSaveUtils = &GameData->Get<SavingUtilities>();
    _tovrane_save = &GameData->Get<TovraneSave>();
  }
  co_await EndOfFrame{};
  // Unlike GameData, _collectionPage has to be set.
  _lvlUpScript = &_collectionPage->Get<MissionRecord>();
}

}  // namespace pellumar
