// What the engine needs of the place where it runs: a desktop window, a browser page, or nothing at all.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace pellumar {

struct InputEvent {
  enum class Kind { TouchDown, TouchUp, TouchCancel, BackKey, Quit };

  Kind kind;
  int finger = 0;
  Vec2 position{0};  // in pixels from the top left
};

class Host {
 public:
  virtual ~Host() = default;

  virtual IVec2 ScreenSize() const = 0;
  // Such as "de_DE" or "de-DE".
  virtual std::string Locale() const = 0;
  // Appends what has happened since the last call.
  virtual void PollInput(std::vector<InputEvent>& events) = 0;

  // Makes an OpenGL ES 3 context current; called before each drawing.
  virtual void PrepareGraphics() = 0;
  virtual void Present() = 0;

  // The player's files have changed.
  virtual void FlushStorage() {}
};

}  // namespace pellumar
