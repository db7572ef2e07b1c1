// The log, on standard error, and the two ways in which the program gives up.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace pellumar {

void LogLine(std::string_view line);
[[noreturn]] void ExitWith(std::string_view line);
[[noreturn]] void AbortWith(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogLine(fmt::format(format, std::forward<Args>(args)...));
}

// For what the game cannot run without, such as an asset: one clear line and a non-zero exit.
template <class... Args>
[[noreturn]] void Fatal(fmt::format_string<Args...> format, Args&&... args) {
  ExitWith(fmt::format(format, std::forward<Args>(args)...));
}

// For mistakes of our own, such as a broken binding. Checked in every build.
template <class... Args>
void Assert(bool holds, fmt::format_string<Args...> format, Args&&... args) {
  if (!holds) AbortWith(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace pellumar
