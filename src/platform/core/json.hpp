// Checked reading of JSON assets: whatever is missing or wrong ends the start with the file and the field.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

// Parses text that may be anything at all, such as a player's file. Empty unless it is JSON of modest depth.
std::optional<nlohmann::json> TryParseJson(std::string_view text);

// Empty unless it is a whole number that fits an int.
std::optional<int> WholeNumber(const nlohmann::json& value);

class JsonValue {
 public:
  static JsonValue Load(std::string_view assetPath);
  static JsonValue Parse(std::string_view text, std::string_view fileName);

  bool Has(std::string_view key) const;
  JsonValue operator[](std::string_view key) const;
  std::vector<JsonValue> Items() const;
  // Sorted by key.
  std::vector<std::pair<std::string, JsonValue>> Members() const;

  // T is bool, int, float, std::string, Vec2, Vec3 or Colour (three numbers or four).
  template <class T>
  T As() const;
  template <class T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }

  // Ends the start with, for example, "roster.json: 3b.level must be 1 to 4".
  [[noreturn]] void Reject(std::string_view complaint) const;

 private:
  JsonValue(std::shared_ptr<const nlohmann::json> value, std::string file, std::string field);
  JsonValue Child(const nlohmann::json& value, std::string_view name) const;
  Vec4 Numbers(std::size_t least, std::size_t most) const;

  std::shared_ptr<const nlohmann::json> value_;
  std::string file_;
  std::string field_;
};

}  // namespace pellumar
