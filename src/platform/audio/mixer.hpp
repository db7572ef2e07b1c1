// Makes the scene's sound sources heard through OpenAL. The game never reads anything back from it.
#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>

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
  std::map<std::uint64_t, std::unique_ptr<Voice>> voices_;  // by take
};

}  // namespace pellumar
