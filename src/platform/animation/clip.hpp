// Animation clips as plain data, and the sampling of poses from them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

struct RigNode {
  std::string name;
  int parent = -1;  // parents come before their children
  Pose rest{};
};

// The keys of one property of one node, joined by straight lines.
struct Track {
  enum class Property { Position, Rotation, Scale };

  int node = 0;
  Property property = Property::Position;
  std::vector<float> times;
  std::vector<Vec4> values;  // rotations as x, y, z, w
};

struct Clip {
  std::string name;
  float length = 0;
  std::vector<Track> tracks;
};

// A rig and the clips that move it.
struct ClipLibrary {
  std::vector<RigNode> nodes;
  std::vector<Clip> clips;

  int FindNode(std::string_view name) const;  // -1 if there is none
  const Clip* FindClip(std::string_view name) const;
};

// One pose for each node. What the clip does not move is at rest.
void SampleClip(const Clip& clip, float time, std::span<const RigNode> nodes, std::span<Pose> poses);

// Each node's matrix in the space of the rig.
void ComposePoses(std::span<const RigNode> nodes, std::span<const Pose> poses, std::span<Mat4> matrices);

}  // namespace pellumar
