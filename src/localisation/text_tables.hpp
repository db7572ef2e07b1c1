// The language tables in assets/texts/: one flat JSON object of keys and texts for each language.
#pragma once

#include <array>
#include <string>

#include "localisation/text_key.hpp"

namespace pellumar {

class JsonValue;

using TextTable = std::array<std::string, kTextKeyCount>;

// The one key that no language has: it always shows its default.
inline constexpr TextKey kUntranslatedKey = TextKey::UIA0208;

// A missing or unknown key ends the start with a line that names the file and the key.
TextTable ReadTextTable(const JsonValue& file);

const TextTable& TableOf(Language language);
// What the keys hold before any language has been copied: English, but for what defaults.json says.
const TextTable& DefaultTexts();

}  // namespace pellumar
