/*
 * Shows one container with either a text or a picture, and can let a second text take over from
 * the first before the box closes.
 */
#include "frontend/unlocks/message_box.hpp"

namespace pellumar {

void MessageBoxScript::MessageBoxActive() {
  _Vyx->text = _messageBoxtext;
  Run(ShowBox(false));
}

void MessageBoxScript::ImageMessageBoxActive() { Run(ShowBox(true)); }

Sequence MessageBoxScript::ShowBox(bool picture) {
  _text_message->SetShown(!picture);
  _image_message->SetShown(picture);
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _container->Show();
  co_await Seconds{_messageBoxDuration + 0.3f};
  // With a duration of 3, this is reached at 3.3 seconds, but the second text went up at 3. The
  // flag keeps the box open for it until `ShowSecondMessage` closes it at 6.
  if (picture || !_showMoreMessage) _container->Hide();
}

Sequence MessageBoxScript::ShowSecondMessage() {
  _showMoreMessage = true;
  co_await Seconds{_messageBoxDuration};
  _Vyx->text = _messageBoxtext2;
  _container->Show();
  co_await Seconds{_messageBoxDuration};
  _container->Hide();
  _showMoreMessage = false;
}

}  // namespace pellumar
