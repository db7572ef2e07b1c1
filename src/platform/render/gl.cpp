/*
 * Builds shader programs, spots a software renderer by its name, and reads pixels back from the
 * bound framebuffer. A shader or program that the driver refuses ends in Fatal with the driver's
 * message.
 */
#include "platform/render/gl.hpp"

#include <string>

#include "platform/core/log.hpp"

namespace pellumar {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
  // GLSL wants the version line ahead of everything else, and ES fragment shaders have no default
  // precision for floats.
  const std::string whole = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* text = whole.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[1024] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    Fatal("a shader did not compile: {}", message);
  }
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while the program has it attached.
  glDeleteShader(shader);
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : id_(glCreateProgram()) {
  AttachShader(id_, GL_VERTEX_SHADER, vertexSource);
  AttachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id_);
  GLint linked = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[1024] = "";
    glGetProgramInfoLog(id_, sizeof message, nullptr, message);
    Fatal("a shader program did not link: {}", message);
  }
}

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

Pixels ReadPixels(IVec2 size) {
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  Pixels pixels{size, std::vector<std::uint8_t>(row * size.y)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // OpenGL gives the bottom row first. Of 5 rows, 0 trades with 4 and 1 with 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&pixels.rgba[y * row], &pixels.rgba[y * row] + row,
                     &pixels.rgba[(size.y - 1 - y) * row]);
  }
  return pixels;
}

}  // namespace pellumar
