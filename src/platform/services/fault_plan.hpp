// Tells a local provider to fail, or to stay silent, at all of its steps or at one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/service_error.hpp"

namespace pellumar {

class FaultPlan {
 public:
  enum class Conduct { Works, Fails, StaysSilent };

  explicit FaultPlan(std::vector<std::string_view> steps) : steps_(std::move(steps)) {}

  const std::vector<std::string_view>& Steps() const { return steps_; }
  // "ok", "fail" or "silent" for every step, "STEP" to fail at that one, or "STEP:silent". Any other mode
  // changes nothing, and gives false.
  bool Set(std::string_view mode);

  Conduct At(std::string_view step) const;
  // Answers in the next frame, with an error if the step fails, or never if it stays silent.
  void Answer(std::string_view step, std::function<void(const ServiceError&)> answer) const;

 private:
  bool IsStep(std::string_view name) const;

  std::vector<std::string_view> steps_;
  Conduct conduct_ = Conduct::Works;
  std::string step_;  // empty for all
};

}  // namespace pellumar
