// The picture that the world is drawn into, and its way to the screen: edge smoothing and bloom.
// Its alpha channel says how much each pixel blooms.
#pragma once

#include <array>
#include <optional>

#include "platform/render/gl.hpp"

namespace pellumar {

class Film {
 public:
  Film();

  // Binds and clears it.
  void Begin(IVec2 size, Vec3 background);
  // Paints all of framebuffer 0.
  void Develop(bool bloom, DrawStats& stats);

 private:
  struct Target {
    explicit Target(IVec2 pixels);

    IVec2 size;
    GlTexture texture;
    GlFramebuffer framebuffer;
  };

  struct Buffers {
    Buffers(IVec2 size, bool multisampled);
    GLuint Canvas() const { return samples ? *samples : picture.framebuffer; }

    Target picture;
    std::array<Target, 2> glow;
    std::optional<GlFramebuffer> samples;
    GlRenderbuffer sampleColours;
    GlRenderbuffer depth;
  };

  // Paints the bound framebuffer from a texture.
  struct Filter {
    explicit Filter(std::string_view fragmentSource);
    void Apply(const Target& source, Vec2 step, DrawStats& stats) const;

    GlProgram program;
    GLint stepUniform;
  };

  void SpreadGlow(DrawStats& stats);

  // Multisampling is nearly free on a graphics card, but doubles the work of a processor, where a filter
  // smooths the edges instead.
  const bool multisampled_;
  std::optional<Buffers> buffers_;
  GlVertexArray noVertices_;
  Filter gather_, blur_, plainFinish_, bloomingFinish_;
};

}  // namespace pellumar
