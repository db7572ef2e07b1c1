/*
 * Converts codes to text and back; parsing compares with all 42 spellings, so "01a" gives nothing.
 */
#include "progress/character_code.hpp"

namespace pellumar {

std::optional<CharacterCode> CharacterCode::Parse(std::string_view text) {
  for (int index = 0; index < kCount; ++index) {
    if (AtIndex(index).Text() == text) return AtIndex(index);
  }
  return std::nullopt;
}

std::string CharacterCode::Text() const {
  // Form 3 gives 'a' + 3 - 1, 'c'.
  return std::to_string(character) + static_cast<char>('a' + form - 1);
}

}  // namespace pellumar
