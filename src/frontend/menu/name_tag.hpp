// Hangs below a place on the front page, whatever the screen's shape, and names whoever stands there.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class Camera;

class NameTag : public Component {
 public:
  const Camera* camera = nullptr;
  const Object* place = nullptr;
  Object* plate = nullptr;  // shown while the place is taken
  Label* name = nullptr;

 private:
  void Update() override;
};

}  // namespace pellumar
