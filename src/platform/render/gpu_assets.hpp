// Meshes and pictures on the graphics card.
#pragma once

#include <cstddef>
#include <map>

#include "platform/render/gl.hpp"
#include "platform/render/mesh.hpp"

namespace pellumar {

// Describes one field of the vertices in the bound buffer.
template <class VertexType>
void SetAttribute(GLuint location, int count, GLenum type, bool normalised, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(VertexType),
                        reinterpret_cast<void*>(offset));
}

// A vertex array with its two buffers.
struct GpuBuffers {
  GlVertexArray layout;
  GlBuffer vertices;
  GlBuffer indices;
  int indexCount = 0;

  // Leaves them bound.
  template <class VertexType>
  void Fill(const std::vector<VertexType>& newVertices, const std::vector<std::uint16_t>& newIndices,
            GLenum usage) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, newVertices.size() * sizeof(VertexType), newVertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, newIndices.size() * sizeof(std::uint16_t), newIndices.data(),
                 usage);
    indexCount = static_cast<int>(newIndices.size());
  }

  void Draw(DrawStats& stats) const;
};

// Shaders find the fields of `Vertex` at the locations 0 to 5, in their order.
GpuBuffers UploadMesh(const Mesh& mesh);

// A surface's picture repeats and has mipmaps; a flat one wraps only sideways and has none.
enum class Sampling { Surface, Flat };

// Uploads each picture when it is first drawn.
class TextureCache {
 public:
  void Bind(const Png& picture, Sampling sampling);

 private:
  std::map<const Png*, GlTexture> textures_;
};

}  // namespace pellumar
