// The title over a city at dusk.
#include "frontend/shell/splash.hpp"

#include "scene/kit/kit.hpp"
#include "scene/menu/menus.hpp"

namespace pellumar {

void BuildSplash(GameScene& game) {
  Object& screen = AddSolid(game.splash, palette::kInk).Owner();
  auto& splash = screen.Add<UI_CAM_SCRIPT>();
  splash.selectionCam = &game.selection;
  splash.opacityValue = 0.7f;
  // Takes its opacity from the script's field, so that the picture and the script start from the
  // same 0.7.
  splash.splashBackground =
      &AddPicture(screen, skin::kSplash, kWhole, Faded(kWhite, splash.opacityValue)).Owner();
  AddLight(screen, skin::kGlow, Centred({1700, 900}, {0, 90}), Faded(palette::kHero, 0.35f));
  AddPicture(screen, skin::kLogo, Centred({1229, 538}, {0, 110}));
  // Added last, so that it covers the picture, the glow and the logo once it is shown.
  splash.blankBackGround = &Hidden(AddSolid(screen, palette::kInk));
}

}  // namespace pellumar
