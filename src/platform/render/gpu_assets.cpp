/*
 * UploadMesh fills the buffers and records the vertex layout once, so that Draw needs only the
 * vertex array. TextureCache decodes and uploads a picture on its first Bind and merely binds it
 * after that.
 */
#include "platform/render/gpu_assets.hpp"

#include <GLES2/gl2ext.h>

namespace pellumar {
namespace {

bool CanAffordAnisotropy() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return !IsSoftwareRenderer() && extensions.find("EXT_texture_filter_anisotropic") != extensions.npos;
}

}  // namespace

void GpuBuffers::Draw(DrawStats& stats) const {
  if (indexCount == 0) return;
  glBindVertexArray(layout);
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
  stats.Count(indexCount / 3);
}

GpuBuffers UploadMesh(const Mesh& mesh) {
  GpuBuffers buffers;
  buffers.Fill(mesh.vertices, mesh.indices, GL_STATIC_DRAW);
  // Fill has left the vertex array and the vertex buffer bound; these calls record the buffer and
  // its layout in the array.
  SetAttribute<Vertex>(0, 3, GL_FLOAT, false, offsetof(Vertex, position));
  SetAttribute<Vertex>(1, 2, GL_FLOAT, false, offsetof(Vertex, uv));
  SetAttribute<Vertex>(2, 4, GL_BYTE, true, offsetof(Vertex, normal));
  SetAttribute<Vertex>(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour));
  SetAttribute<Vertex>(4, 4, GL_UNSIGNED_BYTE, false, offsetof(Vertex, joints));
  SetAttribute<Vertex>(5, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, weights));
  return buffers;
}

void TextureCache::Bind(const Png& picture, Sampling sampling) {
  // The picture's address is the key, so it must stay put while the cache is in use. The sampling
  // of the first call holds for good.
  const auto [entry, isNew] = textures_.try_emplace(&picture);
  glBindTexture(GL_TEXTURE_2D, entry->second);
  if (!isNew) return;

  const Pixels pixels = picture.Decode();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.rgba.data());
  if (sampling == Sampling::Surface) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    if (CanAffordAnisotropy()) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
    return;
  }
  // The default filter needs mipmaps; without this line the texture would be incomplete and read
  // as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace pellumar
