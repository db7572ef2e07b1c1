/*
 * Holds the preferences in memory and writes them out only on `Store`. The constructor passes
 * `Parse` to the folder as its check, so parsing both fills `values_` and decides whether the
 * previous copy is tried; if neither copy parses, the store starts empty.
 */
#include "platform/storage/preferences.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/json.hpp"

namespace pellumar {
namespace {

constexpr std::string_view kFileName = "preferences.json";

}  // namespace

Preferences::Preferences(DataFolder& folder) : folder_(folder) {
  folder_.Read(kFileName, [this](std::string_view text) { return Parse(text); });
}

bool Preferences::Parse(std::string_view text) {
  const std::optional<nlohmann::json> document = TryParseJson(text);
  if (!document || !document->is_object()) return false;
  // Gathered aside, so a document refused at a later member leaves `values_` untouched.
  decltype(values_) values;
  for (const auto& member : document->items()) {
    if (const std::optional<int> number = WholeNumber(member.value())) {
      values[member.key()] = *number;
    } else if (member.value().is_string()) {
      values[member.key()] = member.value().get<std::string>();
    } else {
      return false;
    }
  }
  values_ = std::move(values);
  return true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // An equal value leaves nothing to store. The kind counts too: the number 1 and the string `1`
  // differ.
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

void Preferences::EraseAll() {
  values_.clear();
  // The file stays as it is until `Store`, which then writes an empty object.
  changed_ = true;
}

bool Preferences::Store() {
  if (!changed_) return true;
  nlohmann::json document = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  changed_ =
      !folder_.Write(kFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  return !changed_;
}

}  // namespace pellumar
