/*
 * Runs the engine in a desktop window, turning SDL's mouse, touch, key and quit events into the
 * engine's own and swapping finished frames onto the screen. The window member is built before the
 * constructor's body runs, so SDL is started and the context is current by the time the swap
 * interval and the icon are set. Touch positions leave here in drawable pixels, the unit of
 * ScreenSize, whatever unit SDL gives them in.
 */
#include "platform/host/sdl_host.hpp"

#include <SDL.h>

#include "platform/core/log.hpp"
#include "platform/core/png.hpp"

namespace pellumar {
namespace {

using Kind = InputEvent::Kind;

// The surface borrows the pixels of `icon`, which therefore has to live until the surface is
// freed. A row takes four bytes a pixel, without padding.
void SetIcon(SDL_Window* window, Pixels icon) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.size.x, icon.size.y, 32,
                                                            4 * icon.size.x, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

}  // namespace

SdlHost::SdlHost(IVec2 size) : window_(size, SdlWindow::Kind::OnScreen) {
  // Without a display SDL falls back on drawing off screen, where nobody could play.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    Fatal("there is no display");
  }
  // Otherwise SDL would add mouse clicks for each touch, and one tap would arrive as two fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetWindowMinimumSize(window_.Get(), 480, 270);
  SDL_GL_SetSwapInterval(1);
  SetIcon(window_.Get(), LoadPng("ui/icon.png").Decode());
}

void SdlHost::ShowMessage(const std::string& message) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pellumar", message.c_str(), nullptr) != 0) {
    Log("the message cannot be shown: {}", SDL_GetError());
  }
}

IVec2 SdlHost::ScreenSize() const {
  IVec2 size;
  SDL_GL_GetDrawableSize(window_.Get(), &size.x, &size.y);
  return glm::max(size, 1);
}

std::string SdlHost::Locale() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales->language ? locales->language : "en";
  // The strings lie in the same allocation as the array, so the language is copied out before
  // this.
  SDL_free(locales);
  return language;
}

void SdlHost::PollInput(std::vector<InputEvent>& events) {
  constexpr int kMouseFinger = -1;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.button != SDL_BUTTON_LEFT) break;
        IVec2 points;
        SDL_GetWindowSize(window_.Get(), &points.x, &points.y);
        // The mouse is given in window points, which can be larger than pixels: in a window 1280
        // points and 2560 pixels wide, a click at 320 lands at 640.
        events.push_back({event.type == SDL_MOUSEBUTTONDOWN ? Kind::TouchDown : Kind::TouchUp, kMouseFinger,
                          Vec2(event.button.x, event.button.y) / Vec2(points) * Vec2(ScreenSize())});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        // SDL gives a finger's place as a share of the window, from 0 to 1, so it is only scaled.
        events.push_back({event.type == SDL_FINGERDOWN ? Kind::TouchDown : Kind::TouchUp,
                          static_cast<int>(event.tfinger.fingerId),
                          Vec2(event.tfinger.x, event.tfinger.y) * Vec2(ScreenSize())});
        break;
      case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE) events.push_back({Kind::BackKey});
        break;
      case SDL_QUIT:
        events.push_back({Kind::Quit});
        break;
    }
  }
}

void SdlHost::Present() { SDL_GL_SwapWindow(window_.Get()); }

}  // namespace pellumar
