// Sound as the scene sees it: clips, the sources that play them, and the listener.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.hpp"

namespace pellumar {

struct SoundClip {
  std::string ogg;
  float length = 0;  // seconds
};

// `LoadSound("effects/boom")` is assets/sound/effects/boom.ogg.
const SoundClip* LoadSound(std::string_view name);

// Plays one clip at a time, and only while it is running. Whether it is playing follows the clip's length
// on our own clock, so the game behaves the same without a sound device.
class SoundSource : public Listed<SoundSource> {
 public:
  explicit SoundSource(const SoundClip* firstClip = nullptr) : clip(firstClip) {}

  const SoundClip* clip;  // what the next `Play` plays
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playWhenEnabled = false;

  // From the beginning, also when it is playing already.
  void Play();
  void Stop() { playing_ = nullptr; }
  bool IsPlaying() const;

 private:
  friend class Mixer;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  const SoundClip* playing_ = nullptr;
  double startedAt_ = 0;
  std::uint64_t take_ = 0;  // differs for every call of `Play`
};

// Nothing is heard without one. The mix is flat, as suits a phone's speaker, so its place does not matter.
class SoundListener : public Listed<SoundListener> {};

}  // namespace pellumar
