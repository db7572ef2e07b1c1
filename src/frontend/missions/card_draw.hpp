// The odds of the card spin. A card's code is its face, 1 to 7; 0 is none.
#pragma once

#include <array>

namespace pellumar {

// The code of a roll, which counts from 1.
constexpr int CodeOfRoll(int roll) {
  constexpr std::array kLastRolls{21, 42, 62, 80, 92, 100};
  int code = 1;
  for (const int last : kLastRolls) code += roll > last;
  return code;
}

// A card never shows one face twice in a row.
constexpr int WithoutRepeat(int code, int previous) {
  if (code != previous) return code;
  return code == 1 ? 2 : 1;
}

// Face 2 needs no roll of its own, since it replaces a repeated 1.
constexpr bool CanDraw(int code, int range) {
  return range >= 1 && code >= 1 && (code <= 2 || code <= CodeOfRoll(range));
}

}  // namespace pellumar
