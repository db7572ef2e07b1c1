// What the controllers of the two menus share: their links to the shell, and the chores of each showing.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class GateControllerScript;
class PageSuspend;
class SoftLoaderScript;

class MenuController : public Component {
 public:
  Object* SavingUtils_Object = nullptr;
  Handle<Component> _cloudNotif;  // it destroys itself once the saved game is loaded
  Object* _actFolder = nullptr;
  PageSuspend* _pageSuspender = nullptr;
  GateControllerScript* _gateControl = nullptr;
  SoftLoaderScript* _softLoader = nullptr;

 protected:
  // The first showing starts the save manager, unless the other menu has; later ones open the gate.
  void CountShowing();
  // Stops whatever act the last battle left running, one component a frame.
  Sequence DisableAllActCouroutines();

  int numberActivation = 0;

 private:
  Sequence StartQorv();
};

}  // namespace pellumar
