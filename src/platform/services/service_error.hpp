// What a service says of a request that failed.
#pragma once

#include <optional>
#include <string>

namespace pellumar {

// Empty if the request succeeded.
using ServiceError = std::optional<std::string>;

}  // namespace pellumar
