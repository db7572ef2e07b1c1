// The adjustable side of a surface: a main colour and properties by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

namespace pellumar {

// The properties that the renderer reads.
inline constexpr std::string_view kEmissionProperty = "_EmissionColor";
inline constexpr std::string_view kRotationProperty = "_Rotation";       // of a skybox, in degrees
inline constexpr std::string_view kScrollProperty = "Vector2_5CDF3323";  // of a texture, per second

class Material {
 public:
  std::string name;
  Colour colour = kWhite;

  // A property that was never set reads as zero.
  Vec4 GetVector(std::string_view property) const;
  void SetVector(std::string_view property, Vec4 value);
  Colour GetColour(std::string_view property) const { return GetVector(property); }
  void SetColour(std::string_view property, Colour value) { SetVector(property, value); }
  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }

  // The hue of its emission at full brightness, with the strength, up to 1, as alpha.
  Colour Emission() const;

 private:
  std::map<std::string, Vec4, std::less<>> properties_;
};

}  // namespace pellumar
