// The seconds that are left for something, and the clock that shows them.
#pragma once

#include "localisation/number_formats.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

struct Countdown {
  Object* timeText = nullptr;  // the whole clock
  Graphic* caption = nullptr;
  Label* timeObject = nullptr;

  float left = 0;

  void Set(float seconds) {
    left = seconds;
    timeObject->text = FormatCountdown(left);
  }
  void Tick() { Set(left - Time().delta); }
  void SetAlpha(float alpha) { caption->colour.a = timeObject->colour.a = alpha; }
};

}  // namespace pellumar
