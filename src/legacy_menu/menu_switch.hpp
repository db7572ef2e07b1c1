// Changes between the current menu and the older one, behind the gate. Only the chosen menu's objects are
// shown, so it is the one that starts again when a battle hands back.
#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace pellumar {

class GateControllerScript;

class MenuSwitch : public Component {
 public:
  // Each menu's controller, pages and stands.
  std::vector<Object*> currentMenu;
  std::vector<Object*> olderMenu;
  GateControllerScript* gate = nullptr;

  void OpenOlderMenu() { Run(Swap(&currentMenu, &olderMenu)); }
  void OpenCurrentMenu() { Run(Swap(&olderMenu, &currentMenu)); }

 private:
  Sequence Swap(const std::vector<Object*>* leaving, const std::vector<Object*>* coming);
};

}  // namespace pellumar
