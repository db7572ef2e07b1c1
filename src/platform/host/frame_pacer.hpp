// Holds a loop at a frame rate by sleeping.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace pellumar {

class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the one before.
  float WaitForFrame(int framesPerSecond) {
    std::this_thread::sleep_until(due_);
    const Steady::time_point now = Steady::now();
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    // A slow frame is not made up for by a burst of fast ones.
    due_ = std::max(due_ + period, now);
    return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
  }

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point last_ = Steady::now();
  Steady::time_point due_ = last_;
};

}  // namespace pellumar
