// Thin owners of OpenGL ES 3 objects, kept within what WebGL 2 allows.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "platform/core/png.hpp"

namespace pellumar {

struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;

  void Count(int drawnTriangles) {
    ++drawCalls;
    triangles += drawnTriangles;
  }
};

template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &id_); }
  GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~GlObject() { Delete(1, &id_); }

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class GlProgram {
 public:
  // The sources leave out the version line and the default precision.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  ~GlProgram() { glDeleteProgram(id_); }

  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  operator GLuint() const { return id_; }

 private:
  GLuint id_;
};

// Whether the processor is doing the drawing, for want of a graphics card.
bool IsSoftwareRenderer();

// What has been drawn into the bound framebuffer.
Pixels ReadPixels(IVec2 size);

}  // namespace pellumar
