// The desktop: a resizable window in which the mouse is a finger and Escape is the back key.
#pragma once

#include "platform/host/host.hpp"
#include "platform/host/sdl_window.hpp"

namespace pellumar {

class SdlHost : public Host {
 public:
  explicit SdlHost(IVec2 size = {1280, 720});

  IVec2 ScreenSize() const override;
  std::string Locale() const override;
  void PollInput(std::vector<InputEvent>& events) override;
  void PrepareGraphics() override {}
  void Present() override;

 private:
  SdlWindow window_;
};

}  // namespace pellumar
