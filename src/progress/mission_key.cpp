/*
 * Converts mission keys to text and back; parsing compares with all 56 spellings, so "01-1" gives
 * nothing.
 */
#include "progress/mission_key.hpp"

namespace pellumar {

std::optional<MissionKey> MissionKey::Parse(std::string_view text) {
  for (int index = 0; index < kCount; ++index) {
    if (AtIndex(index).Text() == text) return AtIndex(index);
  }
  return std::nullopt;
}

std::string MissionKey::Text() const { return std::to_string(character) + "-" + std::to_string(mission); }

}  // namespace pellumar
