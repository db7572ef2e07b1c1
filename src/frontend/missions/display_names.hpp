// What the menus call each character.
#pragma once

#include <array>
#include <string>

#include "progress/character_code.hpp"

namespace pellumar {

// Character codes count from 1, so 1 gives Brisal and 14 gives Elvast. The code is not checked,
// and callers must keep it in range.
inline std::string DisplayName(int character) {
  constexpr std::array<const char*, kCharacterCount> kNames{"Brisal",  "Kestar", "Dovrak", "Lunric", "Vashen",
                                                            "Oltrem",  "Pyrrin", "Corvan", "Hallex", "Fenrow",
                                                            "Ombrith", "Savrin", "Grulm",  "Elvast"};
  return kNames[character - 1];
}

}  // namespace pellumar
