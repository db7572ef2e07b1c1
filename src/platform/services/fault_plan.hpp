// Tells a local provider to fail, to stay silent or to answer late, at all of its steps or at one.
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
  // "ok", "fail", "silent" or "late:SECONDS" for every step, "STEP" to fail at that one, "STEP:silent", or
  // "STEP:late:SECONDS". Any other mode changes nothing, and gives false.
  bool Set(std::string_view mode);

  // A step that answers late works.
  Conduct At(std::string_view step) const;
  // Answers in the next frame, or as late as it was told to, with an error if the step fails; never if it
  // stays silent.
  void Answer(std::string_view step, std::function<void(const ServiceError&)> answer) const;

 private:
  bool IsStep(std::string_view name) const;
  bool Covers(std::string_view step) const { return step_.empty() || step_ == step; }

  std::vector<std::string_view> steps_;
  Conduct conduct_ = Conduct::Works;
  double lateBy_ = 0;  // seconds
  std::string step_;   // empty for all
};

}  // namespace pellumar
