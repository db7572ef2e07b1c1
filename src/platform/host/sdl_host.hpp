// The desktop: a resizable window in which the mouse is a finger and Escape is the back key.
#pragma once

#include "platform/host/host.hpp"
#include "platform/host/sdl_window.hpp"

namespace pellumar {

class SdlHost : public Host {
 public:
  explicit SdlHost(IVec2 size = {1280, 720});

  // For what keeps the game from starting: a small window of its own with the message, which waits until the
  // player closes it. It needs no host, and a failure to show it is only logged.
  static void ShowMessage(const std::string& message);

  IVec2 ScreenSize() const override;
  // As a player could by dragging its corner.
  void Resize(IVec2 size) { window_.Resize(size); }
  std::string Locale() const override;
  void PollInput(std::vector<InputEvent>& events) override;
  void PrepareGraphics() override {}
  void Present() override;

 private:
  SdlWindow window_;
};

}  // namespace pellumar
