#include "platform/audio/sound.hpp"

#include "platform/core/assets.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {
namespace {

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// Walks the Ogg pages without decoding them: the first has the sample rate, the last the sample count.
// 0 if they do not make a whole stream.
float LengthOf(std::string_view ogg) {
  constexpr std::size_t kPageHeader = 27, kFlags = 5, kSamples = 6, kSegments = 26, kRate = 40;
  constexpr int kLastPage = 4;
  if (ogg.size() < kRate + 4 || ogg.substr(kPageHeader + 2, 6) != "vorbis") return 0;
  const std::uint32_t rate = LittleEndian(ogg.substr(kRate));

  while (rate > 0 && ogg.size() >= kPageHeader && ogg.substr(0, 4) == "OggS") {
    const auto segments = static_cast<unsigned char>(ogg[kSegments]);
    std::size_t pageSize = kPageHeader + segments;
    for (const unsigned char segment : ogg.substr(kPageHeader, segments)) pageSize += segment;
    if (pageSize > ogg.size()) break;
    if (ogg[kFlags] & kLastPage) return static_cast<float>(LittleEndian(ogg.substr(kSamples))) / rate;
    ogg.remove_prefix(pageSize);
  }
  return 0;
}

}  // namespace

const SoundClip* LoadSound(std::string_view name) {
  return &LoadOnce<SoundClip>(name, [name] {
    const std::string path = fmt::format("sound/{}.ogg", name);
    SoundClip clip{ReadAsset(path)};
    clip.length = LengthOf(clip.ogg);
    if (clip.length <= 0) Fatal("assets/{} is damaged", path);
    return clip;
  });
}

void SoundSource::Play() {
  static std::uint64_t takes = 0;
  // Not `IsRunning`: the caller may be hearing of the same showing just before this source does.
  if (!IsEnabled() || !Owner().IsActive()) return;
  playing_ = clip;
  startedAt_ = Time().realNow;
  take_ = ++takes;
}

bool SoundSource::IsPlaying() const {
  return playing_ && (loop || (Time().realNow - startedAt_) * pitch < playing_->length);
}

void SoundSource::OnEnable() {
  if (playWhenEnabled) Play();
}

}  // namespace pellumar
