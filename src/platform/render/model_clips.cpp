/*
 * Builds a ClipLibrary from the animations in a glTF file. ReadClips makes a clip for each
 * animation and hands each channel, with the sampler it points to, to ReadTrack, which copies the
 * keys out and checks them. The rig and the tracks' node indices come from the same GltfFile.
 */
#include <algorithm>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/gltf_file.hpp"
#include "platform/render/model.hpp"

namespace pellumar {
namespace {

Track ReadTrack(const GltfFile& file, const tinygltf::AnimationChannel& channel,
                const tinygltf::AnimationSampler& sampler) {
  Track track;
  track.node = file.RigIndex(channel.target_node);
  for (const Vec4& time : file.Read(sampler.input)) track.times.push_back(time.x);
  track.values = file.Read(sampler.output);
  // Cubic spline samplers store three values for each time, so 10 times with 30 values are refused
  // here.
  file.Require(track.values.size() == track.times.size(), "a track's times and values differ in number");
  // ReadClips takes the last time as the track's end, which holds only for sorted times. Equal
  // neighbours pass.
  file.Require(std::is_sorted(track.times.begin(), track.times.end()), "a track's times are out of order");

  if (channel.target_path == "rotation") {
    track.property = Track::Property::Rotation;
    // Rotations that were stored as whole numbers are not quite of unit length.
    for (Vec4& rotation : track.values) rotation = glm::normalize(rotation);
  } else if (channel.target_path == "scale") {
    track.property = Track::Property::Scale;
  } else {
    // A translation assigns nothing, so it keeps the property that a new Track starts with. Morph
    // weights are refused.
    file.Require(channel.target_path == "translation", "a track moves something other than a node");
  }
  return track;
}

}  // namespace

ClipLibrary ReadClips(std::string fileName, std::string_view bytes) {
  const GltfFile file(std::move(fileName), bytes);
  ClipLibrary library{file.Rig(), {}};
  for (const tinygltf::Animation& animation : file.Document().animations) {
    Clip& clip = library.clips.emplace_back();
    clip.name = animation.name;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      clip.tracks.push_back(ReadTrack(file, channel, file.At(animation.samplers, channel.sampler)));
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
  }
  return library;
}

const ClipLibrary& LoadClips(std::string_view assetPath) {
  return LoadOnce<ClipLibrary>(
      assetPath, [&] { return ReadClips(fmt::format("assets/{}", assetPath), ReadAsset(assetPath)); });
}

}  // namespace pellumar
