#include "localisation/ui_utils/screen_size.hpp"

#include <cmath>

#include "platform/device.hpp"
#include "platform/render/view.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {
namespace {

constexpr float kAdvertShare = 0.08f;  // of the screen's height
constexpr float kSquarest = 4.f / 3;   // that the narrow screens' field of view is made for

// The vertical field of view, in degrees, that shows as much across on a screen of `toAspect` as
// `fieldOfView` does on one of `fromAspect`.
float SameWidthAcross(float fieldOfView, float fromAspect, float toAspect) {
  const float halfWidth = std::tan(glm::radians(fieldOfView) / 2) * fromAspect;
  return glm::degrees(2 * std::atan(halfWidth / toAspect));
}

}  // namespace

ScreenFit FitFor(IVec2 screen, float fieldOfView) {
  ScreenFit fit;
  const float aspect = AspectRatio(screen);
  if (aspect < 1.65f) {
    fit.match = 0;
    fit.extraFieldOfView = 12;
    // A folding phone opened flat is nearly square: the menu's platforms stay as far in from the sides as
    // on 4:3.
    if (aspect < kSquarest) {
      fit.extraFieldOfView = SameWidthAcross(fieldOfView + 12, kSquarest, aspect) - fieldOfView;
    }
  } else if (static_cast<double>(aspect) >= 2.1) {  // as a double, so that exactly 21:10 falls short
    fit.match = 1;
    fit.extraFieldOfView = 2;
  }

  const float advertSpace = static_cast<float>(screen.y) * kAdvertShare;
  if (screen.x >= 1920 && 2 * advertSpace < 100) {
    fit.barHeight = 2 * advertSpace;
    fit.barY = advertSpace;
  }
  fit.liftsContainers = screen.x >= 2560;
  return fit;
}

void ScreenSizeManagers::Update() {
  if (!GateSizeAcquired || ScreenSize() == screen_) return;
  screen_ = ScreenSize();
  Adapt();
}

Sequence ScreenSizeManagers::AdjustAdsSpace() {
  co_await EndOfFrame{};
  screen_ = ScreenSize();
  co_await EndOfFrame{};
  Adapt();
}

void ScreenSizeManagers::Adapt() {
  const ScreenFit fit = FitFor(screen_, _selectionCam->fieldOfView - addedFieldOfView_);
  _selectionCanvas->match = _gameCanvas->match = fit.match;
  _selectionCam->fieldOfView += fit.extraFieldOfView - addedFieldOfView_;
  addedFieldOfView_ = fit.extraFieldOfView;
  for (UiRect* bar : {AdsSeparator, AdsSeparator2}) {
    bar->size = {_selectionCanvas->Size().x, fit.barHeight};
    bar->Owner().local.position = {0, fit.barY, 0};
  }
  if (std::exchange(lifted_, fit.liftsContainers) != fit.liftsContainers) Run(MoveTextUp(lifted_));
  Run(SetGateSize());
  SpaceForAds = static_cast<float>(screen_.y) * kAdvertShare;
}

Sequence ScreenSizeManagers::SetGateSize() {
  co_await EndOfFrame{};
  XX = _selectionCanvas->Size().x;
  YY = _selectionCanvas->Size().y;
  co_await EndOfFrame{};
  AdsSeparator->size.x = _selectionCanvas->Size().x;
  AdsSeparator2->size = AdsSeparator->size;
  GateSizeAcquired = true;
}

Sequence ScreenSizeManagers::MoveTextUp(bool lifted) {
  co_await EndOfFrame{};
  const float direction = lifted ? 1 : -1;
  if (_uiContainer) _uiContainer->local.position.y += 20 * direction;
  if (_back_menu_Container) _back_menu_Container->local.position.y += 80 * direction;
}

}  // namespace pellumar
