/*
 * Sets the effects, lamps and labels together through Apply; only Choose also stores the setting.
 */
#include "fight/hud/effects_switch.hpp"

#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"

namespace pellumar {

void VFXManagerScript::Choose(bool on) {
  Apply(on);
  Prefs().SetInt(kEffectsPreferenceKey, on);
}

void VFXManagerScript::VFXOnlyIfSetToTrue() {
  // Any stored value but 1, or none, leaves the present state untouched.
  if (Prefs().GetInt(kEffectsPreferenceKey) == 1) Apply(true);
}

void VFXManagerScript::Apply(bool on) {
  _VFX_on = on;
  effectsObject->SetShown(on);
  for (Image* lamp : _lightColor) lamp->colour = on ? _OnColor : _OffColor;
  for (Label* label : _VFX_Text) label->text = on ? "VFX \nON" : "VFX \nOFF";
}

}  // namespace pellumar
