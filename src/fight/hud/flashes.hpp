// Two overlays for the big moments. Showing the object plays one run, which ends by hiding it.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class VFXManagerScript;

// Fades to white, holds, and vanishes.
class WhiteSplashScreenScript : public Component {
 public:
  Image* thisImage = nullptr;
  VFXManagerScript* _vfxManager = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override { thisImage->colour.a = 0; }
  void Update() override;
  Sequence HoldEffectsOff();
  Sequence Close();

  float alphavalue = 0;
  bool AlphaIsNot1 = false;
};

// Speed lines that stretch outwards when a hit lands.
class ExpandingZoomLineScript : public Component {
 public:
  Image* thisImage = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override { Owner().local.scale = Vec3(1); }
  void Update() override;
  Sequence Close();

  float xSize = 1;
  float ySize = 1;
  bool SizeExpand = false;
};

}  // namespace pellumar
