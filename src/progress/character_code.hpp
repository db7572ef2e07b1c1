// One of the fourteen characters in one of its three forms, written "1a" to "14c".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pellumar {

inline constexpr int kTeamSize = 7;
inline constexpr int kCharacterCount = 2 * kTeamSize;
inline constexpr int kFormCount = 3;

// Characters 1 to 7 are red, 8 to 14 blue.
enum class Team { Red, Blue };

constexpr Team TeamOf(int character) { return character <= kTeamSize ? Team::Red : Team::Blue; }
constexpr int NumberInTeam(int character) { return (character - 1) % kTeamSize + 1; }
constexpr int CharacterOf(Team team, int numberInTeam) {
  return numberInTeam + (team == Team::Blue ? kTeamSize : 0);
}

struct CharacterCode {
  static constexpr int kCount = kCharacterCount * kFormCount;

  int character = 1;  // 1 to 14
  int form = 1;       // 1 to 3, for a to c

  static std::optional<CharacterCode> Parse(std::string_view text);
  std::string Text() const;

  // The place in the order "1a", "1b", "1c", "2a"...
  constexpr int Index() const { return (character - 1) * kFormCount + form - 1; }
  static constexpr CharacterCode AtIndex(int index) {
    return {index / kFormCount + 1, index % kFormCount + 1};
  }

  bool operator==(const CharacterCode&) const = default;
};

}  // namespace pellumar
