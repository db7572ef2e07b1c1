// Reading one value from a word of a command line.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.hpp"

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

// A screen's size, written WxH, of 16 to 8192 pixels each way.
inline std::optional<IVec2> ParseSize(std::string_view word) {
  constexpr int kLeast = 16, kMost = 8192;
  const std::size_t x = word.find('x');
  if (x == word.npos) return std::nullopt;
  const std::optional<int> width = Parse<int>(word.substr(0, x)), height = Parse<int>(word.substr(x + 1));
  if (!width || !height || std::min(*width, *height) < kLeast || std::max(*width, *height) > kMost) {
    return std::nullopt;
  }
  return IVec2{*width, *height};
}

}  // namespace pellumar
