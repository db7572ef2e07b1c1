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
  IVec2 Size() const;
  // What has been drawn is lost.
  void Resize(IVec2 size);

 private:
  static SDL_Window* Open(IVec2 size);

  Kind kind_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace pellumar
