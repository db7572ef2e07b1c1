/*
 * Moves the colour buttons between open, locked and dull, and locked with an unchanged look, and
 * sets the size and alpha that go with it.
 */
#include "minigames/shared/colour_input.hpp"

namespace pellumar {

void ColourButtons::ActivateAllButton() {
  for (Button* button : buttons) button->interactable = true;
  ShowNonePressed();
}

void ColourButtons::DeactivateAllButtons() {
  for (Button* button : buttons) {
    button->interactable = false;
    button->dullWhenLocked = true;
  }
}

void ColourButtons::IgnorePresses() {
  // Also clears the dulling that DeactivateAllButtons leaves set, since ActivateAllButton does
  // not.
  for (Button* button : buttons) button->interactable = button->dullWhenLocked = false;
}

void ColourButtons::ShowPressed(CueColour colour) {
  // The button stays small until ShowNonePressed, which ActivateAllButton calls too.
  buttons[IndexOf(colour)]->Owner().local.scale = {0.8f, 0.8f, 1};
}

void ColourButtons::ShowNonePressed() {
  for (Button* button : buttons) button->Owner().local.scale = Vec3(1);
}

void ColourButtons::SetAlpha(float alpha) {
  for (Button* button : buttons) button->Owner().Get<Image>().colour.a = alpha;
}

}  // namespace pellumar
