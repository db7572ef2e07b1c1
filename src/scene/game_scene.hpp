// The authored scene. Everything is built under a hidden root, so that no component starts half bound.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class Camera;
class Canvas;
class ChangeLanguageScript;
class ScreenSizeManagers;
class UserLanguageScript;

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
};

}  // namespace pellumar
