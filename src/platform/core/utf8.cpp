/*
 * Decodes UTF-8 one character at a time, and counts and cuts text by the same steps.
 */
#include "platform/core/utf8.hpp"

#include <bit>

namespace pellumar {

char32_t TakeCharacter(std::string_view& text) {
  constexpr char32_t kMalformed = 0xfffd;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kMalformed;

  // For 0xC3 0xA9 the length is 2, the mask 0x1f leaves 3, and the next byte makes it 0xE9.
  char32_t code = lead & 0x7f >> length;
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and starts the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kMalformed;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return code;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace pellumar
