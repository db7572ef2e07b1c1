// A soak run: a monkey and an inspector take turns at one player's game, which is launched again after each
// quit. The seed decides everything, the phone and its frame rate (20, 60 or 120) included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellumar {

struct SoakOptions {
  std::uint64_t seed = 1;
  float seconds = 3600;  // of game time; the last check-up goes beyond it
  bool replay = false;   // logs the monkey's moves, and takes a picture of what is found
};

struct SoakTally {
  double seconds = 0;
  int launches = 0;
  int checkUps = 0;
  int battles = 0;
  int wins = 0;
  int levelUps = 0;

  SoakTally& operator+=(const SoakTally& other);
};

struct SoakResult {
  SoakTally tally;
  std::optional<std::string> finding;  // the run ends at the first
};

// Each launch is a process of its own, which inherits the caller's statics: it must not have run a game.
SoakResult Soak(const SoakOptions& options);

}  // namespace pellumar
