/*
 * Gives the tutorial one way out: SkipTutorialButton, reached when the script ends or enough taps
 * are counted, stops the script before the mini-game takes over.
 */
#include "minigames/shared/tutorial.hpp"

#include "minigames/shared/mini_game.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {

void Tutorial::SkipTutorialButton() {
  StopSequences();
  _buttonClick->Play();
  miniGame->TellThePlayerToGetReady();
  Owner().Destroy();
}

void Tutorial::SkipCounter() {
  if (++CounterNumber >= tapsToSkip_) SkipTutorialButton();
}

Sequence Tutorial::PlayToTheEnd() {
  co_await BlinkingTextTutorial();
  SkipTutorialButton();
}

}  // namespace pellumar
