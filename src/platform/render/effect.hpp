// A particle effect. It plays from its start each time that its object is shown.
#pragma once

#include <string_view>

#include "platform/render/material.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

struct EffectDesign;

// One that does not loop hides its object when it is over.
class Effect : public Listed<Effect> {
 public:
  // `Effect("hit_spark")` is assets/effects/hit_spark.json.
  explicit Effect(std::string_view name);

  // Colours the layers that ask for it.
  Colour tint = kWhite;
  // If set, the hue of this material's emission is the tint.
  const Material* tintMaterial = nullptr;
  float age = 0;  // seconds of game time since it was shown

  const EffectDesign& Design() const { return design_; }
  std::uint64_t Seed() const { return seed_; }
  Colour CurrentTint() const;

 private:
  void OnEnable() override;
  void Update() override;

  const EffectDesign& design_;
  std::uint64_t seed_ = 0;
};

}  // namespace pellumar
