/*
 * Expands the key list into string literals, in the same order as the enumerators, so a key's
 * position finds its name.
 */
#include "localisation/text_key.hpp"

namespace pellumar {

std::string_view NameOf(TextKey key) {
#define PELLUMAR_NAME(key) #key,
  static constexpr std::array<std::string_view, kTextKeyCount> kNames{PELLUMAR_TEXT_KEYS(PELLUMAR_NAME)};
#undef PELLUMAR_NAME
  return kNames[IndexOf(key)];
}

}  // namespace pellumar
