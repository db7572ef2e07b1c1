// Takes pictures with the game's renderer. Besides the scene (see picture_scene.hpp), a description has:
//
//   "out": "picture.png", "size": [1280, 720], "transparent": false,
//   "supersample": 1 (draws it so many times as large each way, and shrinks it)
#pragma once

#include <optional>

#include "platform/core/json.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/render/world_renderer.hpp"

namespace pellumar {

class Studio {
 public:
  // Writes the file, and returns what drawing it took.
  DrawStats Shoot(const JsonValue& description);

 private:
  Pixels Draw(IVec2 size, DrawStats& stats);

  std::optional<HeadlessHost> host_;
  std::optional<WorldRenderer> renderer_;
};

}  // namespace pellumar
