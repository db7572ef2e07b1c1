// The splash. After four seconds it turns the menu camera on, and the menu with it, and destroys its object.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class UI_CAM_SCRIPT : public Component {
 public:
  Object* selectionCam = nullptr;
  Object* splashBackground = nullptr;
  Object* blankBackGround = nullptr;
  float opacityValue = 0;

 private:
  void OnEnable() override;
  void Update() override;
  Sequence OpenSelectionCam();

  Image* backgroundIMG = nullptr;
  bool splashDone = false;
};

}  // namespace pellumar
