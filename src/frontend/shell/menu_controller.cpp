/*
 * Starts the save objects at a menu's first showing, opens the gate at later ones, and shuts the
 * act components down over several frames.
 */
#include "frontend/shell/menu_controller.hpp"

#include "fight/hud/gate.hpp"
#include "frontend/shell/soft_loader.hpp"

namespace pellumar {

void MenuController::CountShowing() {
  if (numberActivation++ == 0) {
    // On the loader, which stays when the menu is left at once.
    _softLoader->Run(StartQorv());
  } else {
    _gateControl->OpenGate();
  }
}

Sequence MenuController::StartQorv() {
  co_await Seconds{0.5f};
  SavingUtils_Object->Show();
  // Tested after the wait, because the component may have destroyed itself by then.
  if (_cloudNotif) _cloudNotif->Enable();
}

Sequence MenuController::DisableAllActCouroutines() {
  co_await EndOfFrame{};
  // The size is read again on each pass, so a list that has shrunk during the wait is not overrun.
  for (std::size_t index = 0; index < _actFolder->Components().size(); ++index) {
    Component& act = *_actFolder->Components()[index];
    act.StopSequences();
    act.Disable();
    co_await EndOfFrame{};
  }
}

}  // namespace pellumar
