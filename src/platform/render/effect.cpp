#include "platform/render/effect.hpp"

#include "platform/render/effect_design.hpp"

namespace pellumar {

Effect::Effect(std::string_view name) : design_(LoadEffectDesign(name)) {}

Colour Effect::CurrentTint() const {
  const Colour emission = tintMaterial ? tintMaterial->Emission() : Colour(0);
  return emission.a > 0 ? Colour(Vec3(emission), 1) : tint;
}

// The seed does not come from the game's dice, so that how the game looks never changes how it goes.
void Effect::OnEnable() {
  age = 0;
  seed_ = static_cast<std::uint64_t>(Time().frame);
}

void Effect::Update() {
  age += Time().delta;
  if (age >= design_.length) Owner().Hide();
}

}  // namespace pellumar
