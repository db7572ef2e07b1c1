/*
 * Three one-off adjustments, each a sequence started on enabling that waits for the frame to end,
 * reads the screen size, applies its changes and removes its component.
 */
#include "localisation/ui_utils/screen_adapters.hpp"

#include "localisation/ui_utils/screen_size.hpp"
#include "platform/device.hpp"
#include "platform/render/view.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {

Sequence SingleResolutionAdjusterScript::RepositionThis() {
  co_await EndOfFrame{};
  const float aspect = AspectRatio(ScreenSize());
  if (static_cast<double>(aspect) > 2.1) {
    _selectionCam->fieldOfView = 34.3f;
    extraWide = true;
  }
  // The widest case is tested first, because such a screen is over 2 as well. An aspect of 2.2
  // gives 0.8, 2.05 gives 1, 16:9 gives 0.5 and 4:3 gives 0.
  const float match = extraWide ? 0.8f : aspect > 2 ? 1 : aspect >= 1.65f ? 0.5f : 0;
  _selectionCanvas->match = _gameCanvas->match = match;
  co_await EndOfFrame{};
  Remove();
}

Sequence RepositionAndResize::RepositionThis() {
  co_await EndOfFrame{};
  if (!_isStopButton) {
    const IVec2 screen = ScreenSize();
    // Exact sizes in pixels: on other screens the element stays where it was laid out.
    if (screen == IVec2(2732, 2048)) SetScreenPosition(Owner(), _on_2732x2048);
    if (screen == IVec2(2048, 1536)) SetScreenPosition(Owner(), _on_1536x2048);
    if (screen == IVec2(800, 480) && AssignSmallerScreen) SetScreenPosition(Owner(), _on_800x480);
  }
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  Remove();
}

Sequence UI_Scale_Adjuster::AdjustPosition() {
  co_await EndOfFrame{};
  const IVec2 screen = ScreenSize();
  co_await EndOfFrame{};
  const float narrowness = 1.8f - AspectRatio(screen);
  co_await EndOfFrame{};
  const Vec2 range{changeToLeft ? -_xRange : _xRange, changeDownward ? -_yRange : _yRange};
  // On 4:3 the narrowness is about 0.47, so a range of 80 shifts by about 117.
  const Vec2 shifted = Vec2(Owner().local.position) + range * (narrowness + 1);
  co_await EndOfFrame{};
  if (narrowness > 0) {
    if (_change_Horizontal_Only || !_change_Vertical_Only) Owner().local.position.x = shifted.x;
    if (_change_Vertical_Only || !_change_Horizontal_Only) Owner().local.position.y = shifted.y;
  }
  co_await EndOfFrame{};
  // Outside the condition, so that the object appears on wide screens too.
  _objectToActivate->Show();
  Remove();
}

}  // namespace pellumar
