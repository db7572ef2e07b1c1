// Fits the canvases, the menu camera and the room for adverts to the screen, at the start and after a
// resize, and publishes what it measured.
#pragma once

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

class Camera;
class Canvas;
class UiRect;

// What a screen of some size calls for.
struct ScreenFit {
  float match = 0.5f;  // of the canvases
  float extraFieldOfView = 0;
  float barHeight = 105;  // of the advert separators
  float barY = 50;
  bool liftsContainers = false;
};

// `fieldOfView` is the menu camera's own, before anything is added to it.
ScreenFit FitFor(IVec2 screen, float fieldOfView);

inline float AspectRatio(IVec2 screen) { return static_cast<float>(screen.x) / static_cast<float>(screen.y); }

class ScreenSizeManagers : public Component {
 public:
  // The size of the menu canvas, which counts once `GateSizeAcquired` is set.
  static inline float XX = 1920;
  static inline float YY = 1080;
  static inline bool GateSizeAcquired = false;
  static inline float SpaceForAds = 0;  // in pixels

  UiRect* AdsSeparator = nullptr;
  UiRect* AdsSeparator2 = nullptr;
  // Lifted clear of the banner on the largest screens. Either may be left unbound.
  Object* _uiContainer = nullptr;
  Object* _back_menu_Container = nullptr;
  Canvas* _selectionCanvas = nullptr;
  Canvas* _gameCanvas = nullptr;
  Camera* _selectionCam = nullptr;

 private:
  void Start() override { Run(AdjustAdsSpace()); }
  void Update() override;

  Sequence AdjustAdsSpace();
  Sequence SetGateSize();
  Sequence MoveTextUp(bool lifted);
  void Adapt();

  IVec2 screen_{0};
  // What has been added so far, so that another fit replaces it instead of adding to it.
  float addedFieldOfView_ = 0;
  bool lifted_ = false;
};

}  // namespace pellumar
