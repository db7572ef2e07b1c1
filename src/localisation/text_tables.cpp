/*
 * Reads each language's JSON file into an array of texts indexed by key, and builds the defaults
 * by laying a smaller file over the English table. Names in a file are matched against the known
 * keys while it is read, so a misspelt one is rejected at once instead of leaving a text blank.
 */
#include "localisation/text_tables.hpp"

#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"

namespace pellumar {
namespace {

// In the order of the Language values, because TableOf picks a path by IndexOf(language).
constexpr std::array<std::string_view, kLanguages.size()> kFiles{"texts/english.json", "texts/bahasa.json",
                                                                 "texts/malay.json",   "texts/filipino.json",
                                                                 "texts/brazil.json",  "texts/german.json"};
constexpr std::string_view kDefaultsFile = "texts/defaults.json";

TextKey KeyNamed(std::string_view name, const JsonValue& entry) {
  for (std::size_t i = 0; i < kTextKeyCount; ++i) {
    if (const auto key = static_cast<TextKey>(i); NameOf(key) == name) return key;
  }
  // Reject must not return, since no key is left to give back.
  entry.Reject("is not a text key");
}

TextTable ReadDefaults() {
  const JsonValue file = JsonValue::Load(kDefaultsFile);
  // A copy, so that the overrides below leave the English table as it is.
  TextTable table = TableOf(Language::English);
  // Asked for by name, so that its absence is an error: the English table holds an empty string
  // here, and the loop sees only what the file contains.
  table[IndexOf(kUntranslatedKey)] = file.Get<std::string>(NameOf(kUntranslatedKey));
  for (const auto& [name, entry] : file.Members()) {
    table[IndexOf(KeyNamed(name, entry))] = entry.As<std::string>();
  }
  return table;
}

}  // namespace

TextTable ReadTextTable(const JsonValue& file) {
  // This pass catches names that do not belong; the one below, asking for each key, catches those
  // that are absent.
  for (const auto& [name, entry] : file.Members()) {
    if (KeyNamed(name, entry) == kUntranslatedKey) entry.Reject("is not translated");
  }
  TextTable table;
  for (std::size_t i = 0; i < kTextKeyCount; ++i) {
    const auto key = static_cast<TextKey>(i);
    if (key != kUntranslatedKey) table[i] = file.Get<std::string>(NameOf(key));
  }
  return table;
}

const TextTable& TableOf(Language language) {
  const std::string_view path = kFiles[IndexOf(language)];
  return LoadOnce<TextTable>(path, [path] { return ReadTextTable(JsonValue::Load(path)); });
}

const TextTable& DefaultTexts() {
  static const TextTable defaults = ReadDefaults();
  return defaults;
}

}  // namespace pellumar
