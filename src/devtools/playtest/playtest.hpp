// The whole game under a driver: what the playtest program and the tests of flows work with.
#pragma once

#include "devtools/playtest/driver.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

class Playtest : public Driver {
 public:
  explicit Playtest(const PlaytestOptions& options = {});

  GameScene game;
};

}  // namespace pellumar
