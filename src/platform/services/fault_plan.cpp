#include "platform/services/fault_plan.hpp"

#include <algorithm>

#include "platform/core/log.hpp"
#include "platform/device.hpp"

namespace pellumar {

bool FaultPlan::IsStep(std::string_view name) const {
  return std::find(steps_.begin(), steps_.end(), name) != steps_.end();
}

bool FaultPlan::Set(std::string_view mode) {
  const std::string_view first = mode.substr(0, mode.find(':'));
  const std::string_view step = IsStep(first) ? first : "";
  const std::string_view rest = mode.substr(step.size());
  if (rest == (step.empty() ? "fail" : "")) {
    conduct_ = Conduct::Fails;
  } else if (rest == (step.empty() ? "silent" : ":silent")) {
    conduct_ = Conduct::StaysSilent;
  } else if (mode == "ok") {
    conduct_ = Conduct::Works;
  } else {
    return false;
  }
  step_ = step;
  return true;
}

FaultPlan::Conduct FaultPlan::At(std::string_view step) const {
  Assert(IsStep(step), "a provider has no step {}", step);
  return step_.empty() || step_ == step ? conduct_ : Conduct::Works;
}

void FaultPlan::Answer(std::string_view step, std::function<void(const ServiceError&)> answer) const {
  const Conduct conduct = At(step);
  if (conduct == Conduct::StaysSilent) return;
  ServiceError error;
  if (conduct == Conduct::Fails) error = fmt::format("told to fail at {}", step);
  AnswerNextFrame([answer = std::move(answer), error] { answer(error); });
}

}  // namespace pellumar
