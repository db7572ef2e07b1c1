#include "legacy_menu/menu_switch.hpp"

#include "fight/hud/gate.hpp"

namespace pellumar {

Sequence MenuSwitch::Swap(const std::vector<Object*>* leaving, const std::vector<Object*>* coming) {
  gate->CloseGate();
  co_await Seconds{1.2f};
  for (Object* part : *leaving) part->Hide();
  for (Object* part : *coming) part->Show();
  gate->OpenGate();  // a menu does not do so itself at its first showing
}

}  // namespace pellumar
