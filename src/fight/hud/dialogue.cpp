/*
 * Fills one side's dialogue box and types its line a character at a time. ExecuteDialogue enables
 * the box's writer, whose OnEnable runs Write. The two full-screen buttons take turns: the first
 * is up while the line types, the second once SpeedWrite has cut the typing short.
 */
#include "fight/hud/dialogue.hpp"

#include "platform/core/utf8.hpp"

namespace pellumar {

PerSide<DialogueManager::Speaker> DialogueManager::Fighting{
    {"Hows Left nfnsno sajdf ojjsavio sagks aglpk kopsagl loop plpu ulsa", "Davro", "Zenvar"},
    {"Hows Right", "Kaiju", "Monster"},
};

void DialogueManager::ExecuteDialogue(Side side) {
  const Speaker& speaker = Fighting[side];
  Box& box = boxes[side];
  box.pic->sprite = speaker.Pic;
  box.nameA->text = speaker.NameA;
  box.nameB->text = speaker.NameB.empty() ? " " : speaker.NameB;
  _fullScreenButton->Show();
  _fullScreenButton2->Hide();
  _nextButton->Hide();
  boxes[Opponent(side)].object->Hide();
  box.object->Show();
  _dialogueContainer->Show();
  // Last, because enabling the writer starts Write, which reads this side's Dialogue.
  box.writer->Enable();
}

void DialogueManager::SpeedWrite() {
  _fullScreenButton->Hide();
  Run(clicks.PlaysoundCoroutines());
  // Write sees the flag at its next loop check and then sets the whole line itself.
  for (const Side side : kSides) boxes[side].writer->textEnd = true;
  _fullScreenButton2->Show();
}

void DialogueManager::DialogueEndButton() {
  _DialogueEnded = true;
  Run(clicks.PlaysoundCoroutines());
  _nextButton->Hide();
  _fullScreenButton2->Hide();
  _dialogueContainer->Hide();
}

// At most one character a frame, so a long frame delays the line and skips nothing.
Sequence UIWriterTextScript::Write() {
  std::string& spoken = DialogueManager::Fighting[side].Dialogue;
  ThisTextField->text = " ";
  textEnd = spoken.empty();
  if (textEnd) spoken = " ";  // a missing line shows as a blank, complete at once
  // A copy, since Write is suspended between frames while the shared line can be rewritten.
  const std::string line = spoken;
  const int length = CharacterCount(line);
  float textTimer = _writeSpeed;
  for (int written = 0; written < length && !textEnd;) {
    co_await NextFrame{};
    textTimer -= Time().delta;
    if (textTimer > 0) continue;
    // Adding keeps the overshoot: at 0.1 s a character, 0.03 s frames write on the fourth, and the
    // next wait is 0.08 s.
    textTimer += _writeSpeed;
    ThisTextField->text = FirstCharacters(line, ++written);
    Run(clicks.PlaysoundCoroutines());
  }
  textEnd = true;
  ThisTextField->text = line;
  co_await Seconds{0.5f};
  _diamanager->ShowNextButton();
  Disable();
}

}  // namespace pellumar
