// The preferences store: integers and strings by key, kept in one flat JSON object.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/data_folder.hpp"

namespace pellumar {

class Preferences {
 public:
  explicit Preferences(DataFolder& folder);

  bool Has(std::string_view key) const { return values_.find(key) != values_.end(); }
  // The fallback stands for a key that is missing or of the other kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void EraseAll();

  // Stores what has changed. After a failure it is still pending, for the next call.
  bool Store();

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  const T* Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  }

  void Set(std::string_view key, Value value);
  bool Parse(std::string_view text);

  DataFolder& folder_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

}  // namespace pellumar
