/*
 * Keeps named properties as vectors, and splits an emission into hue and strength.
 */
#include "platform/render/material.hpp"

#include <algorithm>

namespace pellumar {

Vec4 Material::GetVector(std::string_view property) const {
  const auto found = properties_.find(property);
  return found == properties_.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view property, Vec4 value) {
  auto found = properties_.find(property);
  if (found == properties_.end()) found = properties_.emplace(property, value).first;
  found->second = value;
}

Colour Material::Emission() const {
  const Vec3 light = GetColour(kEmissionProperty);
  const float strength = std::max({light.r, light.g, light.b});
  // (0.4, 0.2, 0) gives the hue (1, 0.5, 0) with alpha 0.4; (4, 2, 0) gives the same with alpha 1.
  // Black must not be divided by its strength of zero.
  return strength > 0 ? Colour(light / strength, std::min(strength, 1.f)) : Colour(0);
}

}  // namespace pellumar
