// A phone's browser: a WebGL 2 canvas, worked by the page around it (src/app/page/page.js).
#pragma once

#include "platform/host/host.hpp"

namespace pellumar {

class BrowserHost : public Host {
 public:
  // The page keeps this folder in step with IndexedDB.
  static constexpr const char* kDataFolder = "/data";

  BrowserHost();

  IVec2 ScreenSize() const override { return size_; }
  std::string Locale() const override;
  void PollInput(std::vector<InputEvent>& events) override;
  void PrepareGraphics() override {}
  void Present() override {}
  void FlushStorage() override;

  // Called before each frame, since the page may have been turned or resized.
  void MeasureCanvas();

 private:
  IVec2 size_{1};
};

}  // namespace pellumar
