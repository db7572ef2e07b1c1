// Works the game as no sensible player would: it taps whatever can be pressed, in bursts, with two fingers
// and in the very frame in which the screen changes, hits the back key, and makes the providers fail.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/playtest/screen_reader.hpp"
#include "platform/core/random.hpp"

namespace pellumar {

class Playtest;

class Monkey {
 public:
  Monkey(Playtest& playtest, std::uint64_t seed);

  bool logsMoves = false;

  // For about that long, or until it has quit the game. It leaves no finger on the screen.
  void Play(float seconds);
  // Sets one provider to work, or to fail or stay silent at some step.
  void MeddleWithAProvider();

 private:
  using Buttons = std::vector<SeenButton>;

  void Move();
  void TapAndWait();
  void Burst();
  void TwoFingers();
  void HoldAFinger();
  void TapAnywhere();
  void BackKey();
  void Ambush();
  void LetTheAutoplayerPlay();
  void WoundAFighter();

  const SeenButton* Choose(const Buttons& buttons);
  float LikingFor(const std::string& operation);
  void TapOneOf(const Buttons& buttons);
  void LiftHeldFinger();
  void Dawdle();
  bool Chance(float share) { return dice_.Float(0, 1) < share; }
  void Note(std::string_view move, std::string_view detail = "") const;

  Playtest& playtest_;
  Random dice_;
  std::map<std::string, float> likings_;  // by operation
  std::optional<Vec2> heldAt_;
};

}  // namespace pellumar
