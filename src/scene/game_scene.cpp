/*
 * Lays out the scene's skeleton, then has one builder after another fill it. The initialiser list
 * makes the objects and canvases that the builders attach to, and the body passes them the same
 * `GameScene`, through which they share what they have made.
 */
#include "scene/game_scene.hpp"

#include "platform/render/view.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/battle/battle.hpp"
#include "scene/menu/language_panel.hpp"
#include "scene/menu/menus.hpp"
#include "scene/minigames/mini_games.hpp"
#include "scene/older_menu/older_menu.hpp"
#include "scene/preloader.hpp"
#include "scene/progress/progress.hpp"
#include "scene/screen_fit.hpp"

namespace pellumar {

// Members are initialised in the order of their declaration in the struct, so keep both lists
// alike: the layers need `gameCanvas` first, and the order in which they are added is the order in
// which they are drawn.
GameScene::GameScene(Object& sceneRoot)
    : root(sceneRoot),
      core(root.AddChild("GameCore")),
      world(root.AddChild("World")),
      selection(root.AddHiddenChild("Selection")),
      selectionCamera(selection.AddChild("Selection camera").Add<Camera>()),
      menuCanvas(selection.AddChild("Menu canvas").Add<Canvas>()),
      gameCanvas(root.AddChild("Game canvas").Add<Canvas>()),
      battleEffects(gameCanvas.Owner().AddChild("Battle effects")),
      hud(gameCanvas.Owner().AddChild("HUD")),
      miniGames(gameCanvas.Owner().AddChild("Mini-games")),
      battlePanels(gameCanvas.Owner().AddChild("Battle panels")),
      flash(gameCanvas.Owner().AddChild("Flash")),
      pause(gameCanvas.Owner().AddChild("Pause")),
      gates(gameCanvas.Owner().AddChild("Gates")),
      dialogs(gameCanvas.Owner().AddChild("Dialogs")),
      splash(gameCanvas.Owner().AddChild("Splash")),
      adverts(gameCanvas.Owner().AddChild("Adverts")) {
  // The managers' pointers are still null here. A builder that reads one has to run after the
  // builder that sets it.
  BuildScreenFit(*this);
  BuildLanguages(*this);
  BuildBattle(*this);
  BuildMiniGames(*this);
  BuildProgress(*this);
  BuildMenus(*this);
  BuildOlderMenu(*this);
  RaiseSaveNotice(*this);
  BuildPreloader(*this);
}

}  // namespace pellumar
