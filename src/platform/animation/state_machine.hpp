// What an animator plays: states with their clips, events and transitions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.hpp"

namespace pellumar {

class JsonValue;

struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string name;
};

struct Transition {
  struct Condition {
    int parameter = 0;
    bool value = true;
  };

  int to = 0;
  std::vector<Condition> conditions{};
  bool atEnd = false;  // of the clip, or of a pass of a loop
  float fade = 0;
};

struct AnimationState {
  std::string name;
  const Clip* clip = nullptr;
  bool loop = false;
  float speed = 1;
  float fade = 0;                        // the cross-fade when it is played by name
  std::vector<AnimationEvent> events{};  // in order of time
  std::vector<Transition> transitions{};
};

struct StateMachine {
  const ClipLibrary* library = nullptr;
  std::vector<std::string> parameters{};
  std::vector<AnimationState> states{};
  int initial = 0;

  // -1 if there is none.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
};

// Reads and checks animator data. With a variant such as "monster", a clip "idle@monster" replaces "idle".
StateMachine ReadStateMachine(const JsonValue& data, const ClipLibrary& library,
                              std::string_view variant = "");

}  // namespace pellumar
