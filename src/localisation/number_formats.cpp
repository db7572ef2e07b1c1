/*
 * Formats numbers by rounding first and placing commas or the decimal point afterwards.
 */
#include "localisation/number_formats.hpp"

#include <fmt/core.h>

#include <cmath>

namespace pellumar {

std::string FormatGrouped(double number) {
  const long long whole = std::llround(number);
  std::string text = std::to_string(whole);
  const std::size_t firstDigit = whole < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid: 1234567 becomes 1234,567 and then
  // 1,234,567.
  for (std::size_t end = text.size(); end > firstDigit + 3; end -= 3) text.insert(end - 3, 1, ',');
  return text;
}

std::string FormatCountdown(float seconds) {
  if (seconds <= 0) return "0.00";
  // Rounding before the split lets 0.996 carry over to "1.00".
  const long hundredths = std::lround(seconds * 100);
  if (hundredths < 100) return fmt::format(".{:02}", hundredths);
  return fmt::format("{}.{:02}", hundredths / 100, hundredths % 100);
}

}  // namespace pellumar
