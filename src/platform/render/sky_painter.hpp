// Draws the sky's panorama wherever nothing else has been drawn.
#pragma once

#include "platform/render/gpu_assets.hpp"
#include "platform/render/shot.hpp"

namespace pellumar {

class SkyPainter {
 public:
  explicit SkyPainter(TextureCache& textures);

  void Draw(const Shot& shot, DrawStats& stats);

 private:
  TextureCache& textures_;
  GlProgram program_;
  GpuBuffers grid_;
  const GLint rays_ = program_.Uniform("rays");
  const GLint turns_ = program_.Uniform("turns");
};

}  // namespace pellumar
