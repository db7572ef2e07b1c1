#include "platform/render/mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace pellumar {
namespace {

std::uint8_t MainJoint(const Vertex& vertex) {
  int main = 0;
  for (int i = 1; i < 4; ++i) {
    if (vertex.weights[i] > vertex.weights[main]) main = i;
  }
  return vertex.joints[main];
}

// Vertices that follow different joints part when the model moves, so they never share a cell.
std::uint64_t CellOf(const Vertex& vertex, float cellSize) {
  std::uint64_t key = MainJoint(vertex);
  for (int axis = 0; axis < 3; ++axis) {
    key = key << 18 | (std::lround(vertex.position[axis] / cellSize) & 0x3ffff);
  }
  return key;
}

// Merges the vertices of each cell, and drops the triangles that collapse. `prefer(a, b)` tells whether
// vertex `a` of the mesh stands better for its cell than vertex `b`.
template <class Prefer>
Mesh MergeCells(const Mesh& mesh, float cellSize, Prefer prefer) {
  Mesh merged;
  std::unordered_map<std::uint64_t, std::uint16_t> cells;
  std::vector<std::uint16_t> mergedIndices;
  for (const Vertex& vertex : mesh.vertices) {
    const auto cell = cells.emplace(CellOf(vertex, cellSize), merged.vertices.size());
    const std::uint16_t index = cell.first->second;
    if (cell.second) merged.vertices.push_back(vertex);
    if (prefer(vertex, merged.vertices[index])) merged.vertices[index] = vertex;
    mergedIndices.push_back(index);
  }

  std::unordered_set<std::uint64_t> triangles;
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    std::array<std::uint16_t, 3> corners;
    for (std::size_t i = 0; i < 3; ++i) corners[i] = mergedIndices[mesh.indices[first + i]];
    if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
    std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
    std::uint64_t key = 0;
    for (const std::uint16_t corner : corners) key = key << 16 | corner;
    if (triangles.insert(key).second)
      merged.indices.insert(merged.indices.end(), corners.begin(), corners.end());
  }
  return merged;
}

}  // namespace

void Vertex::SetNormal(Vec3 direction) {
  const float length = glm::length(direction);
  normal = Vec4(length > 0 ? glm::round(direction * (127 / length)) : direction, 0);
}

Mesh WeldedHull(const Mesh& mesh) {
  constexpr float kSamePlace = 0.001f;
  const auto darker = [](const Vertex& a, const Vertex& b) {
    return a.colour.r + a.colour.g + a.colour.b < b.colour.r + b.colour.g + b.colour.b;
  };
  Mesh hull = MergeCells(mesh, kSamePlace, darker);

  // Each face counts by its angle at the vertex, so that it does not matter how a plate was cut up.
  std::vector<Vec3> normals(hull.vertices.size(), Vec3(0));
  for (std::size_t first = 0; first < hull.indices.size(); first += 3) {
    const auto corner = [&](std::size_t i) { return hull.vertices[hull.indices[first + i % 3]].position; };
    for (std::size_t i = 0; i < 3; ++i) {
      const Vec3 ahead = corner(i + 1) - corner(i);
      const Vec3 behind = corner(i + 2) - corner(i);
      const Vec3 face = glm::cross(ahead, behind);
      const float area = glm::length(face);
      if (area > 0)
        normals[hull.indices[first + i]] += face * (std::atan2(area, glm::dot(ahead, behind)) / area);
    }
  }
  for (std::size_t i = 0; i < normals.size(); ++i) hull.vertices[i].SetNormal(normals[i]);
  return hull;
}

Mesh ClusteredProxy(const Mesh& mesh, float cellSize) {
  // The vertex that lies farthest out along its normal keeps limbs thick and horns long.
  const auto reach = [cellSize](const Vertex& vertex) {
    const Vec3 centre = glm::round(vertex.position / cellSize) * cellSize;
    return glm::dot(vertex.position - centre, Vec3(vertex.normal));
  };
  return MergeCells(mesh, cellSize, [&](const Vertex& a, const Vertex& b) { return reach(a) > reach(b); });
}

}  // namespace pellumar
