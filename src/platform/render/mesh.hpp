// Triangle meshes as plain data, and the simpler ones that are made from them for outlines and shadows.
#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

// The bytes are fractions of their range, except for the joints.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};
  glm::i8vec4 normal{0};
  glm::u8vec4 colour{255};
  glm::u8vec4 joints{0};
  glm::u8vec4 weights{255, 0, 0, 0};

  // Takes a direction of any length.
  void SetNormal(Vec3 direction);
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
};

// Appends a sheet of quads to a mesh of any kind. `vertexAt` takes a place on it, from (0, 0) to (1, 1).
template <class AnyMesh, class VertexAt>
void AppendGrid(AnyMesh& mesh, IVec2 cells, VertexAt vertexAt) {
  for (int y = 0; y <= cells.y; ++y) {
    for (int x = 0; x <= cells.x; ++x) {
      const std::size_t corner = mesh.vertices.size();
      mesh.vertices.push_back(vertexAt(Vec2(x, y) / Vec2(cells)));
      if (x == cells.x || y == cells.y) continue;
      for (const int step : {0, 1, cells.x + 2, 0, cells.x + 2, cells.x + 1}) {
        mesh.indices.push_back(static_cast<std::uint16_t>(corner + step));
      }
    }
  }
}

// One vertex for each position, with the mean normal of the faces there: a skin that swells without tearing
// at hard edges.
Mesh WeldedHull(const Mesh& mesh);

// One vertex for each cell of a grid: about the same outline from far fewer triangles.
Mesh ClusteredProxy(const Mesh& mesh, float cellSize);

}  // namespace pellumar
