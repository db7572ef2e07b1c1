// One of a character's four missions, written "1-1" to "14-4".
#pragma once

#include "progress/character_code.hpp"

namespace pellumar {

inline constexpr int kMissionsPerCharacter = 4;

struct MissionKey {
  static constexpr int kCount = kCharacterCount * kMissionsPerCharacter;

  int character = 1;  // 1 to 14
  int mission = 1;    // 1 to 4

  static std::optional<MissionKey> Parse(std::string_view text);
  std::string Text() const;

  // The place in the order "1-1", "1-2", "1-3", "1-4", "2-1"...
  constexpr int Index() const { return (character - 1) * kMissionsPerCharacter + mission - 1; }
  static constexpr MissionKey AtIndex(int index) {
    return {index / kMissionsPerCharacter + 1, index % kMissionsPerCharacter + 1};
  }

  bool operator==(const MissionKey&) const = default;
};

}  // namespace pellumar
