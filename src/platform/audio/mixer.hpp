// Makes the scene's sound sources heard through OpenAL. The game never reads anything back from it.
#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace pellumar {

class Mixer {
 public:
  // Without a sound device it stays silent.
  Mixer();
  ~Mixer();

  // Starts, feeds and ends a voice for each source that is playing.
  void Update();

 private:
  class Voice;

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  Voice* VoiceOf(std::uint64_t take) const;

  std::vector<std::unique_ptr<Voice>> voices_;  // those that play
  std::vector<std::unique_ptr<Voice>> spare_;   // those that wait for their next playing
};

}  // namespace pellumar
