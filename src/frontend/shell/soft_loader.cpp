/*
 * Spawns the menu's background, the platforms and the battle's rigs from templates, and switches
 * the menu's doors and sky as it is entered and left. Flags keep the background and the rigs to
 * one copy, while a platform is held back by a child that its container already has. The sky can
 * move only after the background is spawned, since its two materials are looked up there. The rigs
 * also hand the game core's object to static fields of the registry.
 */
#include "frontend/shell/soft_loader.hpp"

#include "fight/battle/template_registration.hpp"
#include "fight/registry.hpp"
#include "frontend/unlocks/lock_opener.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pellumar {

void SoftLoaderScript::SetOf_PreparingTheSelectionPage() {
  for (Animator* door : _gateAnimator) door->Enable();
  // Has to come before the scroll is set, which does nothing while there is no background.
  InstantiateControl_selection_3d_background();
  MaterialControl_MakeTheMilkyWayMaterialRun();
}

void SoftLoaderScript::SetOfDisablingTheSelectionPage() {
  MaterialControl_MakeTheMilkyWayMaterialStop();
  StaticScript::SelectOn = false;
  _camManager->TurnOffLevelUpParticles();
  _openLockScript->Enable();
}

void SoftLoaderScript::InstantiateControl_selection_3d_background() {
  if (std::exchange(_backgroundSpawned, true)) return;
  auto& sky = _selection_3d_Objects->Instantiate(_selection_3d_Background_Moldkin).Get<MeshRenderer>();
  _milkyWayMaterial = sky.FindMaterial("MilkyWay");
  _starMaterial = sky.FindMaterial("Stars");
}

void SoftLoaderScript::ScrollSky(Vec2 milkyWay, Vec2 stars) {
  // Leaving a menu that was never prepared ends here, while both material pointers are still null.
  if (!_backgroundSpawned) return;
  _milkyWayMaterial->SetVector(kScrollProperty, Vec4(milkyWay, 0, 0));
  _starMaterial->SetVector(kScrollProperty, Vec4(stars, 0, 0));
}

void SoftLoaderScript::InstantiateControl_ActionCam_Container() {
  if (std::exchange(ActionCamInstantiated, true)) return;
  _fight_3dSpace->Instantiate(_actionCamMoldkin);
  Register_ActionCam::_actionCam_GameCORE_GameObject = _GameCore_GameObject;
  InstantiateControl_BeatEmFolder();
}

// Has no flag of its own: it is kept to one run by the flag of the action camera, its only caller.
void SoftLoaderScript::InstantiateControl_BeatEmFolder() {
  _stageCanvas->Instantiate(_beatEm_Folder_Moldkin);
  Register_BeatEm::_register_BeatEm_GameCore_GameObject = _GameCore_GameObject;
}

void SoftLoaderScript::InstantiateControl_StageCam_Armature() {
  // Tested but not set, because the call below sets it; if it were set here, that call would
  // return without spawning the armature. Returning here also keeps the particle sequence from
  // being run again.
  if (CameraArmatureInstantiated) return;
  InstantiateControl_StageCam_ArmatureXX();
  Run(InitializeParticles());
}

void SoftLoaderScript::InstantiateControl_StageCam_ArmatureXX() {
  if (std::exchange(CameraArmatureInstantiated, true)) return;
  _fight_3dSpace->Instantiate(_stageCamArmatureMoldkin);
  Register_cameraArmature::_cameraArmature_GameCORE_GameObject = _GameCore_GameObject;
}

// The wait comes before each group, so they appear 0.5, 1 and 1.5 seconds after the start, in the
// order of the array.
Sequence SoftLoaderScript::InitializeParticles() {
  const std::array groups{_energyParticles, _explosionParticles, _buildingRubbleParticles};
  for (Object* group : groups) {
    co_await Seconds{0.5f};
    group->Show();
  }
}

void SoftLoaderScript::InstantiatingAllPlatForm() {
  for (Object* container : _hero_platform_container) InstantiatePlatform(*container);
}

void SoftLoaderScript::InstantiatingVersusPlatForm() {
  for (Object* container : _versus_platform_container) InstantiatePlatform(*container);
}

void SoftLoaderScript::InstantiatePlatform(Object& container) {
  // A container that has been emptied is filled again at the next call.
  if (container.Children().empty()) container.Instantiate(_platFormMoldkin);
}

}  // namespace pellumar
