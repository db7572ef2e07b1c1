/*
 * Turns animator data into a StateMachine in which names have become indices and clip pointers.
 * What the animator relies on is checked or arranged here: clips with a length, speeds above 0,
 * events in order and within their clip. The clip pointers lead into `library`, which must outlive
 * the machine and keep its clips in place.
 */
#include "platform/animation/state_machine.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "platform/core/json.hpp"
#include "platform/core/named.hpp"

namespace pellumar {
namespace {

int ReadStateName(const JsonValue& name, const StateMachine& machine) {
  const int state = machine.FindState(name.As<std::string>());
  if (state < 0) name.Reject("names no state");
  return state;
}

const Clip& ReadClip(const JsonValue& name, const ClipLibrary& library, std::string_view variant) {
  const Clip* clip = library.FindClip(fmt::format("{}@{}", name.As<std::string>(), variant));
  if (!clip) clip = library.FindClip(name.As<std::string>());
  // Animator::Advance uses up time by the length of the clip, so a loop of length 0 would never
  // end.
  if (!clip || clip->length <= 0) name.Reject("names no clip");
  return *clip;
}

AnimationEvent ReadEvent(const JsonValue& data, const Clip& clip) {
  constexpr float kRounding = 0.002f;
  const auto time = data.Get<float>("at");
  if (time < 0 || time > clip.length + kRounding) data["at"].Reject("lies outside the clip");
  // An event at 1.001 in a 1 second clip passes as rounding and moves to 1. Left beyond the end it
  // would never be raised, as the animator goes no further than the length.
  return {std::min(time, clip.length), data.Get<std::string>("call")};
}

Transition ReadTransition(const JsonValue& data, const StateMachine& machine) {
  Transition transition{.to = ReadStateName(data["to"], machine),
                        .atEnd = data.Get("atEnd", false),
                        .fade = data.Get("fade", 0.f)};
  if (!data.Has("when")) return transition;
  for (const auto& [name, value] : data["when"].Members()) {
    const int parameter = machine.FindParameter(name);
    if (parameter < 0) value.Reject("is not a parameter");
    transition.conditions.push_back({parameter, value.As<bool>()});
  }
  return transition;
}

std::vector<JsonValue> OptionalList(const JsonValue& data, std::string_view key) {
  return data.Has(key) ? data[key].Items() : std::vector<JsonValue>{};
}

}  // namespace

int StateMachine::FindState(std::string_view name) const { return IndexOfNamed(states, name); }

int StateMachine::FindParameter(std::string_view name) const {
  const auto found = std::find(parameters.begin(), parameters.end(), name);
  return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

StateMachine ReadStateMachine(const JsonValue& data, const ClipLibrary& library, std::string_view variant) {
  StateMachine machine{.library = &library};
  // A parameter's index is its place in this list. Only the names are read: the animator starts
  // the values at 0.
  for (const auto& parameter : data["parameters"].Members()) machine.parameters.push_back(parameter.first);

  // Transitions name states that come later, so all the names go in first.
  const auto states = data["states"].Members();
  for (const auto& state : states) machine.states.push_back({.name = state.first});
  machine.initial = ReadStateName(data["initial"], machine);

  for (const auto& [name, entry] : states) {
    // The reference holds because no state is added after the loop above.
    AnimationState& state = machine.states[machine.FindState(name)];
    state.clip = &ReadClip(entry["clip"], library, variant);
    state.loop = entry.Get("loop", false);
    state.speed = entry.Get("speed", 1.f);
    state.fade = entry.Get("fade", 0.f);
    if (state.speed <= 0) entry["speed"].Reject("must be above 0");
    for (const JsonValue& event : OptionalList(entry, "events")) {
      state.events.push_back(ReadEvent(event, *state.clip));
    }
    // The animator walks the events with one index, so a late one in front would hold back those
    // behind it. Events at the same time keep the order of the data.
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (const JsonValue& transition : OptionalList(entry, "transitions")) {
      state.transitions.push_back(ReadTransition(transition, machine));
    }
  }
  return machine;
}

}  // namespace pellumar
