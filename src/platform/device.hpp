// What the game can ask of the device that it runs on.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"

namespace pellumar {

class Preferences;

// In pixels.
IVec2 ScreenSize();
// The two-letter code of the device's language, such as "de".
std::string SystemLanguage();
void SetTargetFrameRate(int framesPerSecond);
// Ends the game after this frame.
void QuitApplication();

Preferences& Prefs();
// The game's random numbers. Whatever only draws must not take from them.
Random& Dice();

// Runs `answer` at the start of the next frame. This is how services answer.
void AnswerNextFrame(std::function<void()> answer);
// As `AnswerNextFrame`, but not before that many seconds of real time have passed on the game's clock.
void AnswerLater(double seconds, std::function<void()> answer);

}  // namespace pellumar
