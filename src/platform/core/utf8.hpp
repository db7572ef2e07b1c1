// Walking through UTF-8 text by character.
#pragma once

#include <string_view>

namespace pellumar {

// Takes the first character off `text`, which must not be empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace pellumar
