// Prepares the menu when it is entered and tidies it when a battle starts. It also makes the battle's heavy
// rigs, each on first need.
#pragma once

#include <array>

#include "platform/scene/object.hpp"

namespace pellumar {

class Animator;
class CameraManagersScript;
class LockOpenerScript;
class Material;

class SoftLoaderScript : public Component {
 public:
  // A "moldkin" is a template.
  ObjectTemplate _selection_3d_Background_Moldkin;
  ObjectTemplate _actionCamMoldkin;
  ObjectTemplate _stageCamArmatureMoldkin;
  ObjectTemplate _beatEm_Folder_Moldkin;
  ObjectTemplate _platFormMoldkin;

  Object* _selection_3d_Objects = nullptr;
  Object* _fight_3dSpace = nullptr;
  Object* _stageCanvas = nullptr;
  Object* _GameCore_GameObject = nullptr;
  Object* _energyParticles = nullptr;
  Object* _explosionParticles = nullptr;
  Object* _buildingRubbleParticles = nullptr;
  std::array<Object*, 3> _hero_platform_container{};  // the main hero's, and the two partners'
  std::array<Object*, 2> _versus_platform_container{};
  std::array<Animator*, 2> _gateAnimator{};
  LockOpenerScript* _openLockScript = nullptr;
  CameraManagersScript* _camManager = nullptr;

  void SetOf_PreparingTheSelectionPage();
  void SetOfDisablingTheSelectionPage();

  // Each of these makes its objects once, however often it is called.
  void InstantiateControl_ActionCam_Container();
  void InstantiateControl_StageCam_Armature();
  // Leaves the battle's particle groups off.
  void InstantiateControl_StageCam_ArmatureXX();
  void InstantiatingAllPlatForm();
  void InstantiatingVersusPlatForm();

 private:
  void InstantiateControl_selection_3d_background();
  void InstantiateControl_BeatEmFolder();
  void MaterialControl_MakeTheMilkyWayMaterialRun() { ScrollSky({0.005f, 0}, {0.0005f, 0.003f}); }
  void MaterialControl_MakeTheMilkyWayMaterialStop() { ScrollSky({0, 0}, {0, 0}); }
  void ScrollSky(Vec2 milkyWay, Vec2 stars);
  void InstantiatePlatform(Object& container);
  Sequence InitializeParticles();

  // Of the background, once it exists.
  Material* _milkyWayMaterial = nullptr;
  Material* _starMaterial = nullptr;
  bool _backgroundSpawned = false;
  bool ActionCamInstantiated = false;
  bool CameraArmatureInstantiated = false;
};

}  // namespace pellumar
