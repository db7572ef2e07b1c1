#include "scene/screen_fit.hpp"

#include "localisation/ui_utils/screen_size.hpp"
#include "platform/render/view.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {
namespace {

Object& AddBannerStrip(Object& parent) {
  return AddGroup(parent, "Banner strip", Around(anchor::kBottom, {0, 50}, {1920, 105}));
}

}  // namespace

void BuildScreenFit(GameScene& game) {
  // The menus shade their strip; the battle leaves its own clear, to show all of the stage.
  Object& menuStrip = AddBannerStrip(game.menuCanvas.Owner());
  Tilt(AddPicture(menuStrip, skin::kFade, kWhole, Faded(palette::kInk, 0.6f)).Owner(), 180);

  auto& manager = game.root.AddChild("Screen size").Add<ScreenSizeManagers>();
  manager.AdsSeparator = &menuStrip.Get<UiRect>();
  manager.AdsSeparator2 = &AddBannerStrip(game.hud).Get<UiRect>();
  manager._selectionCanvas = &game.menuCanvas;
  manager._gameCanvas = &game.gameCanvas;
  manager._selectionCam = &game.selectionCamera;
  game.selectionCamera.keepsWidth = false;  // the manager widens it instead
  game.screenSize = &manager;
}

}  // namespace pellumar
