// A fighter, with everything that the battle and the menus expect on its root.
#pragma once

#include <string>

#include "platform/scene/object.hpp"

namespace pellumar {

// By model id: "1a" to "14c", "dark_a" to "dark_c", or a fusion such as "fusion_ab".
ObjectTemplate FighterTemplate(const std::string& id);

}  // namespace pellumar
