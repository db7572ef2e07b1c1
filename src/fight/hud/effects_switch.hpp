// The player's switch for the screen effects. Transitions hold the effects off without changing the choice.
#pragma once

#include <vector>

#include "platform/ui/widgets.hpp"

namespace pellumar {

inline constexpr std::string_view kEffectsPreferenceKey = "VFX";

class VFXManagerScript : public Component {
 public:
  Object* effectsObject = nullptr;
  // The labels and lamps of the switch, wherever it appears.
  std::vector<Label*> _VFX_Text;
  std::vector<Image*> _lightColor;
  Colour _OnColor = kWhite;
  Colour _OffColor = kBlack;

  bool _VFX_on = true;

  void TurnON_VFX() { Choose(true); }
  void TurnOFF_VFX() { Choose(false); }
  void VFXToggle() { Choose(!_VFX_on); }

  void DelayVFX() { Apply(false); }
  void VFXOnlyIfSetToTrue();

 private:
  void Start() override { Apply(_VFX_on); }
  void Choose(bool on);
  void Apply(bool on);
};

}  // namespace pellumar
