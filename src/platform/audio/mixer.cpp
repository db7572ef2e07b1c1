#include "platform/audio/mixer.hpp"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>

#include "platform/audio/sound.hpp"

namespace pellumar {

// One playing of a clip at a time, decoded a little ahead of what is heard. A voice that has ended waits for
// the next playing, so that starting a sound allocates nothing of ours.
class Mixer::Voice {
 public:
  Voice() {
    alGenSources(1, &source_);
    alGenBuffers(buffers_.size(), buffers_.data());
  }

  ~Voice() {
    End();
    alDeleteSources(1, &source_);
    alDeleteBuffers(buffers_.size(), buffers_.data());
  }

  void Begin(std::uint64_t playing, const SoundClip& clip) {
    take = playing;
    wanted = true;
    decoder_ = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(clip.ogg.data()),
                                      static_cast<int>(clip.ogg.size()), nullptr, nullptr);
    buffersUsed_ = 0;
  }

  void End() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (decoder_) stb_vorbis_close(decoder_);
    decoder_ = nullptr;
  }

  std::uint64_t take = 0;
  bool wanted = true;

  void Follow(const SoundSource& sound) {
    wanted = true;
    if (!decoder_) return;
    alSourcef(source_, AL_GAIN, std::max(sound.volume, 0.f));
    alSourcef(source_, AL_PITCH, sound.pitch);

    // A source that has run dry counts all of its buffers as played, even fresh ones, until it is restarted.
    const bool idle = Query(AL_SOURCE_STATE) != AL_PLAYING;
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      Queue(buffer, sound.loop);
    }
    // One more buffer each frame spreads the decoding of a new sound over its first frames.
    if (buffersUsed_ < buffers_.size()) Queue(buffers_[buffersUsed_++], sound.loop);
    if (idle && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
  }

 private:
  int Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
  }

  void Queue(ALuint buffer, bool loop) {
    constexpr int kFrames = 4096;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    const int channels = std::min(info.channels, 2);
    std::array<short, kFrames * 2> samples;
    const auto decodeFrom = [&](int frame) {
      return frame + stb_vorbis_get_samples_short_interleaved(decoder_, channels, &samples[frame * channels],
                                                              (kFrames - frame) * channels);
    };
    int frames = decodeFrom(0);
    if (frames < kFrames && loop && stb_vorbis_seek_start(decoder_)) frames = decodeFrom(frames);
    if (frames == 0) return;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 frames * channels * sizeof(short), info.sample_rate);
    alSourceQueueBuffers(source_, 1, &buffer);
  }

  stb_vorbis* decoder_ = nullptr;
  ALuint source_ = 0;
  std::array<ALuint, 5> buffers_{};
  std::size_t buffersUsed_ = 0;
};

Mixer::Mixer() : device_(alcOpenDevice(nullptr)) {
  if (device_) context_ = alcCreateContext(device_, nullptr);
  if (context_) {
    alcMakeContextCurrent(context_);
  } else {
    Log("There is no sound device: the game runs silently.");
  }
}

Mixer::~Mixer() {
  voices_.clear();
  spare_.clear();
  alcMakeContextCurrent(nullptr);
  if (context_) alcDestroyContext(context_);
  if (device_) alcCloseDevice(device_);
}

void Mixer::Update() {
  constexpr float kHeadroom = 0.7f;  // for sounds that overlap
  if (!context_) return;
  alListenerf(AL_GAIN, SoundListener::Running().empty() ? 0 : kHeadroom);
  for (const SoundSource* source : SoundSource::Running()) {
    Voice* voice = VoiceOf(source->take_);
    // The device runs a little behind our clock, so a voice is left to play its end.
    const bool ringingOut =
        source->playing_ && voice &&
        (Time().realNow - source->startedAt_) * source->pitch < source->playing_->length + 1;
    if (!source->IsPlaying() && !ringingOut) continue;
    if (!voice) {
      if (spare_.empty()) spare_.push_back(std::make_unique<Voice>());
      voice = voices_.emplace_back(std::move(spare_.back())).get();
      spare_.pop_back();
      voice->Begin(source->take_, *source->playing_);
    }
    voice->Follow(*source);
  }
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    if (std::exchange((*voice)->wanted, false)) {
      ++voice;
      continue;
    }
    (*voice)->End();
    spare_.push_back(std::move(*voice));
    voice = voices_.erase(voice);
  }
}

Mixer::Voice* Mixer::VoiceOf(std::uint64_t take) const {
  for (const auto& voice : voices_) {
    if (voice->take == take) return voice.get();
  }
  return nullptr;
}

}  // namespace pellumar
