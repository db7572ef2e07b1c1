// Draws the running effects, the farthest first.
#pragma once

#include <utility>
#include <vector>

#include "platform/render/effect_mesh.hpp"
#include "platform/render/gpu_assets.hpp"
#include "platform/render/shot.hpp"

namespace pellumar {

class EffectPainter {
 public:
  explicit EffectPainter(TextureCache& textures);

  void Draw(const Shot& shot, DrawStats& stats);

 private:
  TextureCache& textures_;
  GlProgram program_;
  const GLint viewProjection_ = program_.Uniform("viewProjection");
  GpuBuffers buffers_;
  EffectMesh mesh_;
  std::vector<std::pair<float, std::size_t>> order_;  // minus the distance, and the place among the running
};

}  // namespace pellumar
