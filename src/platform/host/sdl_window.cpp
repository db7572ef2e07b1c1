#include "platform/host/sdl_window.hpp"

#include <SDL.h>

#include <utility>

#include "platform/core/log.hpp"

namespace pellumar {

SdlWindow::SdlWindow(IVec2 size, Kind kind) : kind_(kind) {
  if (kind == Kind::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fatal("there is no display ({})", SDL_GetError());

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // The world is drawn into a framebuffer of its own, which has the depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  window_ = Open(size);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fatal("OpenGL ES 3 is not available ({})", SDL_GetError());
}

SDL_Window* SdlWindow::Open(IVec2 size) {
  return SDL_CreateWindow("Pellumar", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

IVec2 SdlWindow::Size() const {
  IVec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

// What is drawn off screen keeps the size that its window was opened with, so a window of the new size takes
// over the context, with everything that was made in it.
void SdlWindow::Resize(IVec2 size) {
  if (kind_ == Kind::OnScreen) {
    SDL_SetWindowSize(window_, size.x, size.y);
    return;
  }
  SDL_Window* resized = Open(size);
  if (!resized || SDL_GL_MakeCurrent(resized, context_) != 0)
    Fatal("no off-screen window ({})", SDL_GetError());
  SDL_DestroyWindow(std::exchange(window_, resized));
}

SdlWindow::~SdlWindow() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace pellumar
