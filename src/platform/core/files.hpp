// Reading a whole file.
#pragma once

#include <optional>
#include <string>

namespace pellumar {

std::optional<std::string> ReadFile(const std::string& path);

}  // namespace pellumar
