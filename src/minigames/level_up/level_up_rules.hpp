// What the level-up chance asks of the player.
#pragma once

namespace pellumar {

// The generator passes if its gauge ends above the first, and says "hold it" above the second.
inline constexpr float kGeneratorPassMark = 0.84f;
inline constexpr float kGeneratorLine = 0.845f;

// In fills a second.
constexpr float GeneratorDrain(float fill, float downForce) {
  return fill < 0.5f ? downForce : downForce + 0.03f;
}

constexpr float LevelUpWindow(float playerLevel, float yellowSize) {
  return playerLevel == 1 ? yellowSize : yellowSize * 0.5f;
}

inline constexpr int kLevelUpBars = 3;

// `bar` counts from 1. Only the last one fails on the window's very edge.
constexpr bool LevelUpBarPasses(int bar, float fill, float window) {
  return bar == kLevelUpBars ? fill < window : fill <= window;
}

}  // namespace pellumar
