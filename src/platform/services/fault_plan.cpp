/*
 * Turns a mode string into a plan of how a provider's steps behave, and answers calls by it. `Set`
 * reads the conduct, the delay and optionally one step out of the mode; `Answer` asks `At` for the
 * conduct at its step, then reports success, an error or nothing.
 */
#include "platform/services/fault_plan.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/log.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

// The seconds of "late:SECONDS".
std::optional<double> LateBy(std::string_view conduct) {
  constexpr std::string_view kLate = "late:";
  if (!conduct.starts_with(kLate)) return std::nullopt;
  const std::string number(conduct.substr(kLate.size()));
  char* end = nullptr;
  const double seconds = std::strtod(number.c_str(), &end);
  // The whole rest must be one number: "late:2.5" gives 2.5, while "late:", "late:2s" and
  // "late:-1" give nothing.
  if (number.empty() || end != number.c_str() + number.size() || !std::isfinite(seconds) || seconds < 0) {
    return std::nullopt;
  }
  return seconds;
}

}  // namespace

bool FaultPlan::IsStep(std::string_view name) const {
  return std::find(steps_.begin(), steps_.end(), name) != steps_.end();
}

bool FaultPlan::Set(std::string_view mode) {
  const std::string_view first = mode.substr(0, mode.find(':'));
  // If "load" is a step, "load" alone makes it fail, "load:silent" keeps it silent and
  // "load:late:3" delays it by 3 seconds; "load:fail" is refused.
  const std::string_view step = IsStep(first) ? first : "";
  const std::string_view rest = mode.substr(step.size());
  // After a step, what follows its colon.
  const std::optional<double> late = LateBy(step.empty() || rest.empty() ? rest : rest.substr(1));
  if (rest == (step.empty() ? "fail" : "")) {
    conduct_ = Conduct::Fails;
  } else if (rest == (step.empty() ? "silent" : ":silent")) {
    conduct_ = Conduct::StaysSilent;
  } else if (mode == "ok" || late) {
    conduct_ = Conduct::Works;
  } else {
    // No field has been written on this path, so a refused mode leaves the earlier plan standing.
    return false;
  }
  lateBy_ = late.value_or(0);
  step_ = step;
  return true;
}

FaultPlan::Conduct FaultPlan::At(std::string_view step) const {
  Assert(IsStep(step), "a provider has no step {}", step);
  return Covers(step) ? conduct_ : Conduct::Works;
}

void FaultPlan::Answer(std::string_view step, std::function<void(const ServiceError&)> answer) const {
  const Conduct conduct = At(step);
  if (conduct == Conduct::StaysSilent) return;
  ServiceError error;
  if (conduct == Conduct::Fails) error = fmt::format("told to fail at {}", step);
  AnswerLater(Covers(step) ? lateBy_ : 0, [answer = std::move(answer), error] { answer(error); });
}

}  // namespace pellumar
