// The scene's time. Game time follows the time scale; real time does not.
#pragma once

#include <cstdint>

namespace pellumar {

inline constexpr float kFixedStep = 0.02f;
// A longer frame counts as this long, so that a stall never eats a countdown.
inline constexpr float kLongestFrame = 0.1f;

struct Clock {
  float timeScale = 1;
  bool held = false;  // stands game time still whatever the scale, as under a full-screen advert

  std::int64_t frame = 0;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
};

// The clock of the current scene.
Clock& Time();

}  // namespace pellumar
