// The line that each fighter speaks before a battle: its box, and the typewriter that writes it.
#pragma once

#include <string>

#include "fight/audio/click_rotation.hpp"
#include "fight/side.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class UIWriterTextScript;

class DialogueManager : public Component {
 public:
  struct Speaker {
    std::string Dialogue;
    std::string NameA;
    std::string NameB;
    const Sprite* Pic = nullptr;
  };

  struct Box {
    Object* object = nullptr;
    Image* pic = nullptr;
    Label* nameA = nullptr;
    Label* nameB = nullptr;
    UIWriterTextScript* writer = nullptr;
  };

  // The act writes the lines, and the director the names and portraits.
  static PerSide<Speaker> Fighting;
  static inline bool _DialogueEnded = false;

  Object* _fullScreenButton = nullptr;   // completes the line
  Object* _fullScreenButton2 = nullptr;  // closes the box
  Object* _dialogueContainer = nullptr;
  Object* _nextButton = nullptr;
  PerSide<Box> boxes;
  ClickRotation clicks;

  void ExecuteDialogue(Side side);
  void SpeedWrite();
  void ShowNextButton() { _nextButton->Show(); }
  void DialogueEndButton();
};

// Types its side's line each time that it is enabled, then offers the next button and disables itself.
class UIWriterTextScript : public Component {
 public:
  DialogueManager* _diamanager = nullptr;
  Label* ThisTextField = nullptr;
  Side side = Side::Hero;
  float _writeSpeed = 0.1f;  // seconds for each character
  ClickRotation clicks;

  bool textEnd = false;

 private:
  void OnEnable() override { Run(Write()); }
  Sequence Write();
};

}  // namespace pellumar
