// Takes each finger's touches, and the back key, to the topmost thing that catches them.
#pragma once

#include <utility>
#include <vector>

#include "platform/host/host.hpp"
#include "platform/ui/ui_elements.hpp"

namespace pellumar {

class TouchRouter {
 public:
  void Route(const InputEvent& event);

 private:
  Button* UsableButtonAt(Vec2 position);
  void Press(int finger, Vec2 position);
  Button* LetGo(int finger);
  void PressBackKey();

  // By finger. A vector, whose room is kept, so that a touch allocates nothing.
  std::vector<std::pair<int, Handle<Button>>> held_;
  std::vector<UiElement> elements_;
};

}  // namespace pellumar
