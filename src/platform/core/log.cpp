/*
 * Writes lines to standard error and ends the process.
 */
#include "platform/core/log.hpp"

#include <cstdio>
#include <cstdlib>

namespace pellumar {

void LogLine(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void ExitWith(std::string_view line) {
  Log("Pellumar cannot run: {}", line);
  // No destructors or exit handlers run, so the engine does not store the preferences on this way
  // out.
  std::_Exit(EXIT_FAILURE);
}

void AbortWith(std::string_view line) {
  Log("Assertion failed: {}", line);
  std::abort();
}

}  // namespace pellumar
