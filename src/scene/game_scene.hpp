// The authored scene. Everything is built under a hidden root, so that no component starts half bound.
#pragma once

#include "fight/side.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class ACTVersusScript;
class ActionAnimationManager;
class AudioManagerScript;
class BrolvexAds;
class BuyWithShardScript;
class Camera;
class CameraManagersScript;
class Canvas;
class ChangeLanguageScript;
class CloudSaveNotificationScript;
class GAMECORESCRIPT;
class GateControllerScript;
class HealthBarManager;
class LightingManagerScript;
class LocalAdverts;
class LocalConsent;
class LocalSavedGames;
class LvlUpOptionsScript;
class MenuSwitch;
class NameTag;
class NewPoolManager;
class NewSelectionScript;
class PageSuspend;
class SavingUtilities;
class ScreenSizeManagers;
class SelectionScript;
class SoftLoaderScript;
class StorageNotice;
class StaticScript;
class TovraneSave;
class UserLanguageScript;
class VFXManagerScript;

// What the files that build the scene share: its main objects and its managers.
struct GameScene {
  explicit GameScene(Object& sceneRoot);

  Object& root;
  Object& core;       // carries the battle's managers
  Object& world;      // the stages and the fighters' places
  Object& selection;  // the menu camera, and the menus that come and go with it; hidden at first
  Camera& selectionCamera;

  Canvas& menuCanvas;  // below `selection`
  Canvas& gameCanvas;  // always shown, over the menus

  // The layers of the game canvas, bottommost first.
  Object& battleEffects;
  Object& hud;
  Object& miniGames;
  Object& battlePanels;  // dialogue, praise, the end screen
  Object& flash;
  Object& pause;
  Object& gates;
  Object& dialogs;
  Object& splash;
  Object& adverts;

  ScreenSizeManagers* screenSize = nullptr;
  UserLanguageScript* textStore = nullptr;
  ChangeLanguageScript* languagePanel = nullptr;

  // The battle's managers.
  StaticScript* registry = nullptr;
  GAMECORESCRIPT* gamecore = nullptr;
  ACTVersusScript* act = nullptr;
  ActionAnimationManager* director = nullptr;
  NewPoolManager* spawner = nullptr;
  CameraManagersScript* cameras = nullptr;
  AudioManagerScript* audio = nullptr;
  LightingManagerScript* lighting = nullptr;
  HealthBarManager* healthBars = nullptr;
  VFXManagerScript* vfx = nullptr;
  GateControllerScript* menuGate = nullptr;  // comes and goes with `selection`

  Object* gameData = nullptr;  // carries the next three; hidden until the menu starts the save manager
  SavingUtilities* saveManager = nullptr;
  TovraneSave* saveRecord = nullptr;
  BrolvexAds* advertManager = nullptr;
  CloudSaveNotificationScript* saveNotice = nullptr;  // destroys itself: bind it to a `Handle`
  BuyWithShardScript* shardDialog = nullptr;
  StorageNotice* storageNotice = nullptr;

  // The providers of the platform's services.
  LocalSavedGames* localCloud = nullptr;
  LocalAdverts* localAdverts = nullptr;
  LocalConsent* localConsent = nullptr;

  // The battle's 3D space, and what the menu's loader makes or shows in it on first need.
  Object* arena = nullptr;
  ObjectTemplate actionCamRig;
  ObjectTemplate stageCamArmature;
  ObjectTemplate beatEmFolder;  // for the mini-games' layer
  Object* energyParticles = nullptr;
  Object* explosionParticles = nullptr;
  Object* buildingRubbleParticles = nullptr;

  // What both menus use.
  SoftLoaderScript* softLoader = nullptr;
  PageSuspend* pageSuspend = nullptr;

  // The main menu. Its object, which holds its pages, and its platforms are all that there is of it.
  NewSelectionScript* mainMenu = nullptr;
  Object* menuPlatforms = nullptr;
  PerSide<NameTag*> nameTags;  // of the fighters on the platforms
  LvlUpOptionsScript* missionRecord = nullptr;

  SelectionScript* olderMenu = nullptr;
  MenuSwitch* menuSwitch = nullptr;
};

}  // namespace pellumar
