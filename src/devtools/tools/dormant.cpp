/*
 * Converts documents, times and whole numbers for Helper's XML templates. A failed FromText leaves
 * the value untouched.
 */
#include "devtools/tools/dormant.hpp"

#include <fmt/chrono.h>

#include <ctime>
#include <sstream>

#include "devtools/playtest/parse.hpp"

namespace pellumar {

std::string Helper::ToText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

std::string Helper::ToText(std::chrono::sys_seconds time) {
  return fmt::format("{:%FT%TZ}", fmt::gmtime(time.time_since_epoch().count()));
}

bool Helper::FromText(const char* text, int& value) {
  const std::optional<int> parsed = Parse<int>(text);
  if (parsed) value = *parsed;
  return parsed.has_value();
}

bool Helper::FromText(const char* text, std::chrono::sys_seconds& time) {
  std::tm parts{};
  const char* end = strptime(text, "%FT%TZ", &parts);
  // Null means a mismatch, and a remaining character means trailing text.
  if (!end || *end) return false;
  // timegm reads the parts as UTC, matching gmtime above, so the local time zone has no effect.
  time = std::chrono::sys_seconds(std::chrono::seconds(timegm(&parts)));
  return true;
}

}  // namespace pellumar
