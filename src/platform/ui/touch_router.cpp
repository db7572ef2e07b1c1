/*
 * Turns input events into calls on buttons and back-key catchers. A finger holds the button it
 * went down on until it lifts, is cancelled or goes down again, and `Press` and `LetGo` keep the
 * list of holds and each button's finger count in step. Callbacks run last, once that state is
 * settled, as they may change the interface.
 */
#include "platform/ui/touch_router.hpp"

#include <algorithm>

#include "platform/device.hpp"

namespace pellumar {

void TouchRouter::Route(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::TouchDown:
      return Press(event.finger, event.position);
    case InputEvent::Kind::TouchUp:
      // A finger that has slid off its button presses nothing.
      if (Button* button = LetGo(event.finger);
          button && button->actsOn == Button::ActsOn::Release && button == UsableButtonAt(event.position)) {
        if (button->onPress) button->onPress();
      }
      return;
    case InputEvent::Kind::TouchCancel:
      LetGo(event.finger);
      return;
    case InputEvent::Kind::BackKey:
      return PressBackKey();
    case InputEvent::Kind::Quit:
      return QuitApplication();
  }
}

// Looks afresh for every event, since the one before may have changed what is on the screen.
Button* TouchRouter::UsableButtonAt(Vec2 position) {
  CollectUi(elements_);
  // Touches count Y from the top, placements from the bottom: on a screen 1080 high, 100 becomes
  // 980.
  Button* button = ButtonAt(elements_, {position.x, ScreenSize().y - position.y});
  return button && button->interactable ? button : nullptr;
}

void TouchRouter::Press(int finger, Vec2 position) {
  // Ends a hold this finger may still have, so that it never holds two buttons.
  LetGo(finger);
  Button* button = UsableButtonAt(position);
  if (!button) return;
  held_.emplace_back(finger, button);
  ++button->fingers_;
  if (button->actsOn == Button::ActsOn::TouchDown && button->onPress) button->onPress();
}

Button* TouchRouter::LetGo(int finger) {
  const auto held =
      std::find_if(held_.begin(), held_.end(), [finger](const auto& hold) { return hold.first == finger; });
  if (held == held_.end()) return nullptr;
  // Can be null by now, in which case the hold is still erased.
  Button* button = held->second.Get();
  held_.erase(held);
  if (button) --button->fingers_;
  return button;
}

void TouchRouter::PressBackKey() {
  CollectUi(elements_);
  for (auto element = elements_.rbegin(); element != elements_.rend(); ++element) {
    if (const auto* catcher = dynamic_cast<BackKeyCatcher*>(element->component)) {
      // The topmost catcher uses up the key even without a callback, so those below do not hear of
      // it.
      if (catcher->onBack) catcher->onBack();
      return;
    }
  }
}

}  // namespace pellumar
