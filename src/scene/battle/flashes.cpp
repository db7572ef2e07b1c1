// The white flash and the speed lines.
#include "fight/hud/flashes.hpp"

#include "fight/battle/state_machine.hpp"
#include "scene/battle/battle.hpp"
#include "scene/kit/kit.hpp"

namespace pellumar {

void BuildFlashes(GameScene& game) {
  GAMECORESCRIPT& battle = *game.gamecore;

  // Fully transparent as well as hidden, so showing the object does not whiten the screen until
  // its alpha is raised.
  Image& white = AddSolid(game.flash, Faded(kWhite, 0));
  battle.StageWhiteScreen = &Hidden(white);
  WhiteSplashScreenScript& flash = white.Owner().AddDisabled<WhiteSplashScreenScript>();
  flash.thisImage = &white;
  flash._vfxManager = game.vfx;
  battle.splashScreenWhite = &flash;

  // Overlay and script share an index, so both arrays must be equally long. Overlays after the
  // first are mirrored, so that the same picture does not look identical twice.
  for (std::size_t index = 0; index < battle.ZoomLine.size(); ++index) {
    Object& overlay = AddHiddenGroup(game.battleEffects, "Speed lines");
    ExpandingZoomLineScript& script = overlay.AddDisabled<ExpandingZoomLineScript>();
    script.thisImage = &AddPicture(overlay, skin::kSpeedLines, kWhole, Faded(kWhite, 0.28f));
    if (index > 0) Flip(script.thisImage->Owner());
    battle.ZoomLine[index] = &overlay;
    battle.zoomlineScript[index] = &script;
  }
}

}  // namespace pellumar
