/*
 * Samples a clip into one local pose per node, then chains those poses from parent to child into
 * matrices of the rig.
 */
#include "platform/animation/clip.hpp"

#include <algorithm>

#include "platform/core/named.hpp"

namespace pellumar {
namespace {

Vec4 SampleTrack(const Track& track, float time) {
  // `next` is the first key after `time`, so the division below never meets two equal times. With
  // keys at 0, 1 and 3, a time of 2 lies halfway from the second to the third. Outside the keys
  // the nearest value holds.
  const auto next = std::upper_bound(track.times.begin(), track.times.end(), time);
  if (next == track.times.begin()) return track.values.front();
  if (next == track.times.end()) return track.values.back();

  const auto key = next - track.times.begin();
  const Vec4 from = track.values[key - 1];
  Vec4 to = track.values[key];
  // A quaternion and its negative are the same rotation: take the short way round.
  if (track.property == Track::Property::Rotation && glm::dot(from, to) < 0) to = -to;
  return glm::mix(from, to, (time - next[-1]) / (next[0] - next[-1]));
}

}  // namespace

int ClipLibrary::FindNode(std::string_view name) const { return IndexOfNamed(nodes, name); }

const Clip* ClipLibrary::FindClip(std::string_view name) const {
  const int index = IndexOfNamed(clips, name);
  return index < 0 ? nullptr : &clips[index];
}

void SampleClip(const Clip& clip, float time, std::span<const RigNode> nodes, std::span<Pose> poses) {
  // `poses` may still hold an earlier sample, and the tracks need not cover every property.
  for (std::size_t i = 0; i < nodes.size(); ++i) poses[i] = nodes[i].rest;
  for (const Track& track : clip.tracks) {
    const Vec4 value = SampleTrack(track, time);
    Pose& pose = poses[track.node];
    switch (track.property) {
      case Track::Property::Position:
        pose.position = value;
        break;
      case Track::Property::Rotation:
        // A straight blend of two unit quaternions can come out shorter than 1, hence the
        // normalising. The track stores w last, Quat takes it first.
        pose.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z));
        break;
      case Track::Property::Scale:
        pose.scale = value;
        break;
    }
  }
}

void ComposePoses(std::span<const RigNode> nodes, std::span<const Pose> poses, std::span<Mat4> matrices) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    matrices[i] = nodes[i].parent < 0 ? poses[i].Matrix() : matrices[nodes[i].parent] * poses[i].Matrix();
  }
}

}  // namespace pellumar
