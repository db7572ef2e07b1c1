// What a player would find on the screen now. Positions are in pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/layout.hpp"

namespace pellumar {

class Button;
class Label;

struct SeenText {
  std::string text;
  Box rect;
  bool clipped;                  // it overflows its box or the screen
  const Label* label = nullptr;  // that shows it, to tell it from another with the same text
};

struct SeenButton {
  std::string name;
  Box rect;
  Vec2 spot;  // where a finger reaches it
};

struct Screenful {
  std::vector<SeenText> texts;
  std::vector<SeenButton> buttons;  // those that a finger could press

  bool HasText(std::string_view part) const;
};

Screenful ReadScreen();
// Quicker, since it lays out no text.
std::vector<SeenButton> ReadButtons();

// Where a finger could press the button of that name now.
std::optional<Vec2> FindButton(std::string_view name);
// Where a finger could press that button now: empty while it is hidden, locked or covered.
std::optional<Vec2> FindButton(const Button& button);

}  // namespace pellumar
