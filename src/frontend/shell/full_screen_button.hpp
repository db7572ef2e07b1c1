// Makes its rectangle cover the canvas each time that it is shown, and removes itself after the third.
#pragma once

#include "platform/scene/component.hpp"

namespace pellumar {

class FullScreenButtonScript : public Component {
  void OnEnable() override { Run(ConformSize()); }
  Sequence ConformSize();

  int _ensure_test = 0;
};

}  // namespace pellumar
