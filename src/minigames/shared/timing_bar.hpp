// The sweeping timing bar: a fill that falls and rises until it is stopped, and is graded by the windows at
// its empty end.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

inline constexpr Colour kSignalRed = Rgb(0xff0000);
inline constexpr Colour kSignalGreen = Rgb(0x00ff00);
inline constexpr Colour kSignalYellow = Rgb(0xffff00);

enum class StopGrade { Missed, Yellow, Green };

// The green window lies within the yellow one, and each includes its edge.
struct BarWindows {
  float yellow = 0;
  float green = 0;

  constexpr StopGrade Grade(float fill) const {
    if (fill > yellow) return StopGrade::Missed;
    return fill <= green ? StopGrade::Green : StopGrade::Yellow;
  }
};

class TimingBar {
 public:
  static constexpr float kBottom = 0.02f;
  static constexpr float kTop = 0.748f;

  struct Mark {
    Image* inner = nullptr;
    Image* outer = nullptr;
  };
  struct Passed {
    bool intoWindow = false;
    bool top = false;
  };

  Object* dial = nullptr;  // holds all of the images
  Image* fill = nullptr;
  Image* pointer = nullptr;
  Image* light = nullptr;
  Image* frame = nullptr;
  Mark yellowMark;
  Mark greenMark;
  Colour insideColour = kSignalGreen;
  bool colorToRed = true;  // the entering change is armed, or else the leaving one

  // Puts it at the top, red and about to fall. `speed` is in fills a second.
  void Reset(float startFill, BarWindows windows, float speed);
  // The same, but the light keeps its colour until the bar's next change.
  void Rewind(float startFill, BarWindows windows, float speed);
  Passed Sweep(float seconds);
  void PinPointer(float aboveFill) { pointer->SetFill(Fill() + aboveFill); }
  // As god mode does with a stop.
  void MoveIntoGreen() { fill->SetFill(windows_.green - 0.01f); }
  // Despite their names, these are the changes on entering the window and on leaving it.
  void ChangeColorToRed();
  void ChangeColorToGreen();

  float Fill() const { return fill->Fill(); }
  StopGrade Grade() const { return windows_.Grade(Fill()); }

 private:
  void Move(float amount);

  BarWindows windows_;
  float SpeedFill = 0;
  bool reduceFill = true;
};

}  // namespace pellumar
