// A host without a window or input. It gets an off-screen OpenGL context only if something is drawn.
#pragma once

#include <optional>

#include "platform/host/host.hpp"
#include "platform/host/sdl_window.hpp"

namespace pellumar {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(IVec2 firstSize = {1280, 720}) : size(firstSize) {}

  IVec2 size;  // which may change, as a folding phone's does

  IVec2 ScreenSize() const override { return size; }
  std::string Locale() const override { return "en_US"; }
  void PollInput(std::vector<InputEvent>&) override {}
  void PrepareGraphics() override {
    if (!window_) window_.emplace(size, SdlWindow::Kind::OffScreen);
    if (window_->Size() != size) window_->Resize(size);
  }
  void Present() override {}

 private:
  std::optional<SdlWindow> window_;
};

}  // namespace pellumar
