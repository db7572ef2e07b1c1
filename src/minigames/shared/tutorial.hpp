// The overlay that explains a mini-game at its first opening. It plays its script, hands over to the
// mini-game and destroys its own object.
#pragma once

#include "minigames/shared/blink.hpp"

namespace pellumar {

class MiniGame;
class SoundSource;

class Tutorial : public Component {
 public:
  MiniGame* miniGame = nullptr;
  SoundSource* _buttonClick = nullptr;  // not on the overlay, which it outlasts

  void SkipTutorialButton();
  // A tap anywhere else on the overlay.
  void SkipCounter();

 protected:
  explicit Tutorial(int tapsToSkip) : tapsToSkip_(tapsToSkip) {}

  // Starts by hiding what an interrupted showing may have left.
  virtual Sequence BlinkingTextTutorial() = 0;

 private:
  void OnEnable() final { Run(PlayToTheEnd()); }
  Sequence PlayToTheEnd();

  const int tapsToSkip_;
  int CounterNumber = 0;
};

}  // namespace pellumar
