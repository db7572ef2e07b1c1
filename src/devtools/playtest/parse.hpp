// Reading one value from a word of a command line.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace pellumar {

// Empty unless the whole word is such a value.
template <class T>
std::optional<T> Parse(std::string_view word) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(word);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
  } else {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
      return std::nullopt;
    return value;
  }
}

}  // namespace pellumar
