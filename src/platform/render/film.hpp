// The picture that the world is drawn into, and its way to the screen: edge smoothing and bloom.
// Its alpha channel says how much each pixel blooms.
#pragma once

#include <array>

#include "platform/render/gl.hpp"

namespace pellumar {

class Film {
 public:
  explicit Film(IVec2 size);

  IVec2 Size() const { return picture_.size; }

  // Binds and clears it.
  void Begin(Vec3 background);
  // Paints all of framebuffer 0.
  void Develop(bool bloom, DrawStats& stats);

 private:
  struct Target {
    explicit Target(IVec2 pixels);

    IVec2 size;
    GlTexture texture;
    GlFramebuffer framebuffer;
  };

  // Paints the bound framebuffer from a texture.
  struct Filter {
    explicit Filter(std::string_view fragmentSource);
    void Apply(const Target& source, Vec2 step, DrawStats& stats) const;

    GlProgram program;
    GLint stepUniform;
  };

  void SpreadGlow(DrawStats& stats);

  const bool multisampled_;
  Target picture_;
  std::array<Target, 2> glow_;
  GlFramebuffer samples_;
  GlRenderbuffer sampleColours_;
  GlRenderbuffer depth_;
  GlVertexArray noVertices_;
  Filter gather_, blur_, plainFinish_, bloomingFinish_;
};

}  // namespace pellumar
