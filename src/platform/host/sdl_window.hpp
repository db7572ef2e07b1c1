// An SDL window with a current OpenGL ES 3 context. Failing to get one ends the program with a clear line.
#pragma once

#include "platform/core/math.hpp"

struct SDL_Window;

namespace pellumar {

class SdlWindow {
 public:
  enum class Kind { OnScreen, OffScreen };

  SdlWindow(IVec2 size, Kind kind);
  SdlWindow(const SdlWindow&) = delete;
  ~SdlWindow();

  SDL_Window* Get() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace pellumar
