// A notice that closes by itself, with a text or a picture.
#pragma once

#include <string>

#include "platform/ui/widgets.hpp"

namespace pellumar {

class MessageBoxScript : public Component {
 public:
  static inline std::string _messageBoxtext = "you unlocked \n in the vs mode";
  static inline std::string _messageBoxtext2 = "you unlocked \n in the vs mode";
  static inline float _messageBoxDuration = 3;

  Object* _container = nullptr;
  Object* _text_message = nullptr;
  Object* _image_message = nullptr;
  Label* _Vyx = nullptr;

  void MessageBoxActive();
  void ImageMessageBoxActive();
  // Follows a message that has just been asked for with the second text.
  void ShowDelayedMessageBox() { Run(ShowSecondMessage()); }

 private:
  Sequence ShowBox(bool picture);
  Sequence ShowSecondMessage();

  bool _showMoreMessage = false;
};

}  // namespace pellumar
