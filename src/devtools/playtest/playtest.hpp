// The whole game under a driver: what the playtest program and the tests of flows work with.
#pragma once

#include "devtools/playtest/driver.hpp"
#include "devtools/playtest/fields.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

class Playtest : public Driver {
 public:
  explicit Playtest(const PlaytestOptions& options = {});

  GameScene game;
  const FieldTable toolFields;  // of the developers' tools, which only this scene has
};

}  // namespace pellumar
