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
  // While it is shown, the plate rises as far as it must to stay clear of it. May be left unbound.
  const Object* keepAbove = nullptr;

 private:
  void Update() override;
};

}  // namespace pellumar
