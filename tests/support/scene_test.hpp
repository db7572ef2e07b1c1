// A fixture with a headless engine and an empty scene. Build below `Root()`; the first frame shows it.
// For the whole game, use `Playtest`.
#pragma once

#include <gmock/gmock.h>

#include "devtools/playtest/driver.hpp"

namespace pellumar {

class SceneTest : public testing::Test, public Driver {};

}  // namespace pellumar
