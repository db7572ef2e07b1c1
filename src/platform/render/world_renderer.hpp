// Draws the scene's world, as the drawing camera sees it, into the screen's framebuffer.
#pragma once

#include <memory>

#include "platform/core/math.hpp"
#include "platform/render/gl.hpp"

namespace pellumar {

// Needs a current OpenGL ES 3 context for as long as it lives.
class WorldRenderer {
 public:
  WorldRenderer();
  ~WorldRenderer();

  // Leaves framebuffer 0 bound and wholly painted; black when no camera is running.
  void Draw(IVec2 screen, DrawStats& stats);

 private:
  struct Painters;

  std::unique_ptr<Painters> painters_;
};

}  // namespace pellumar
