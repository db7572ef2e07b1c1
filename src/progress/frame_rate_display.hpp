// The frame rate that the advert manager's test mode shows, averaged over half a second.
#pragma once

#include "platform/ui/widgets.hpp"

namespace pellumar {

class FrameRateDisplay : public Component {
 public:
  Label* label = nullptr;

 private:
  void Update() override {
    ++frames_;
    seconds_ += Time().realDelta;
    if (seconds_ < 0.5f) return;
    label->text = fmt::format("{:.0f} FPS", frames_ / seconds_);
    frames_ = seconds_ = 0;
  }

  float frames_ = 0;
  float seconds_ = 0;
};

}  // namespace pellumar
