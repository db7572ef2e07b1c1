/*
 * Moves the running animators through their states and turns the result into poses. AdvanceAll
 * moves time, raises events and follows transitions; PoseAll samples whatever state and time that
 * left. Each change of state or restart goes through Enter, which sets the clip time, the next
 * event and the cross-fade together and counts the entry. By that count an advance notices that a
 * receiver has played something in the middle of it.
 */
#include "platform/animation/animator.hpp"

namespace pellumar {

Animator::Animator(const StateMachine& machine)
    : machine_(machine),
      values_(machine.parameters.size()),
      fadingFrom_(Library().nodes.size()),
      poses_(Library().nodes.size()),
      matrices_(Library().nodes.size(), Mat4(1)) {
  Reset();
}

void Animator::OnCreate() {
  for (const AnimationState& state : machine_.states) {
    for (const AnimationEvent& event : state.events) {
      // RaiseEventsUpTo calls the receiver it finds without a test, relying on this check.
      if (receivers_.count(event.name)) continue;
      Fatal("the state \"{}\" of \"{}\" raises the unknown event {}", state.name, Owner().Name(), event.name);
    }
  }
}

void Animator::OnEvent(std::string name, std::function<void()> receiver) {
  receivers_[std::move(name)] = std::move(receiver);
}

void Animator::Attach(std::string_view node, Object& child) {
  const int index = Library().FindNode(node);
  Assert(index >= 0, "the rig of \"{}\" has no node \"{}\"", Owner().Name(), node);
  attachments_.push_back({index, &child});
}

int Animator::ParameterIndex(std::string_view parameter) const {
  const int index = machine_.FindParameter(parameter);
  Assert(index >= 0, "\"{}\" has no parameter \"{}\"", Owner().Name(), parameter);
  return index;
}

const AnimationState& Animator::StateNamed(std::string_view name) const {
  const int index = machine_.FindState(name);
  Assert(index >= 0, "\"{}\" has no state \"{}\"", Owner().Name(), name);
  return machine_.states[index];
}

void Animator::Play(std::string_view name) {
  const AnimationState& state = StateNamed(name);
  if (&state != state_) Enter(state, 0, state.fade);
}

void Animator::PlayFrom(std::string_view name, float normalisedTime) {
  const AnimationState& state = StateNamed(name);
  const bool scrubbing = &state == state_;
  Enter(state, std::clamp(normalisedTime, 0.f, 1.f) * state.clip->length, state.fade);
  // Enter clears the flag, so it is set afterwards, from a comparison made before `state` became
  // the current one.
  scrubbed_ = scrubbing;
}

void Animator::Reset() {
  speed = 1;
  std::fill(values_.begin(), values_.end(), 0.f);
  fade_ = {};
  // Made current first, so that Enter sees no change and starts no fade; in the constructor there
  // is no earlier state to fade from.
  state_ = &machine_.states[machine_.initial];
  Enter(*state_, 0, 0);
}

void Animator::Enter(const AnimationState& state, float time, float fade) {
  // Keeps the old clip and time before they are overwritten. Restarting the current state leaves a
  // running fade alone.
  if (&state != state_) fade_ = {state_->clip, time_, fade, fade};
  state_ = &state;
  time_ = time;
  scrubbed_ = false;
  nextEvent_ = 0;
  while (nextEvent_ < state.events.size() && state.events[nextEvent_].time < time) ++nextEvent_;
  ++entries_;
}

void Animator::AdvanceAll(float seconds) {
  // Events show and hide objects, which changes the list.
  static std::vector<Animator*> visiting;
  visiting = Running();
  for (Animator* animator : visiting) {
    if (animator->IsRunning()) animator->Advance(seconds);
  }
}

// A long frame may carry over the ends of several clips, so this goes clip by clip.
void Animator::Advance(float seconds) {
  fade_.left -= seconds * speed;
  if (std::exchange(scrubbed_, false)) return;
  while (seconds > 0 && speed > 0) {
    const float rate = speed * state_->speed;
    const float length = state_->clip->length;
    const float target = time_ + seconds * rate;
    const bool atEnd = target >= length;
    if (!RaiseEventsUpTo(std::min(target, length))) return;

    time_ = std::min(target, length);
    // What the clip did not use goes on to the next one: at 0.9 in a 1 second clip, 0.1 seconds at
    // rate 2 aim for 1.1, and 0.05 seconds remain. In mid-clip nothing remains.
    seconds = (target - time_) / rate;
    if (FollowTransition(atEnd)) continue;
    if (!atEnd || !state_->loop) return;
    Enter(*state_, 0, 0);
  }
}

// False if a receiver froze the clip or played another state.
bool Animator::RaiseEventsUpTo(float time) {
  const std::uint64_t entry = entries_;
  while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time) {
    // Stepped past before the call, so that an event that freezes the clip is not raised again
    // when the clip goes on.
    const AnimationEvent& event = state_->events[nextEvent_++];
    time_ = event.time;
    receivers_.find(event.name)->second();
    if (entries_ != entry || speed <= 0) return false;
  }
  return true;
}

bool Animator::FollowTransition(bool atEnd) {
  const auto holds = [this](Transition::Condition condition) {
    return (values_[condition.parameter] != 0) == condition.value;
  };
  // The first one that holds wins, so their order matters. One without conditions waits for the
  // end of the clip at most.
  for (const Transition& transition : state_->transitions) {
    if (transition.atEnd && !atEnd) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(), holds)) continue;
    Enter(machine_.states[transition.to], 0, transition.fade);
    return true;
  }
  return false;
}

void Animator::PoseAll() {
  for (Animator* animator : Running()) animator->ApplyPose();
}

void Animator::ApplyPose() {
  const std::vector<RigNode>& nodes = Library().nodes;
  SampleClip(*state_->clip, time_, nodes, poses_);
  if (fade_.left > 0) {
    SampleClip(*fade_.clip, fade_.time, nodes, fadingFrom_);
    // With 0.1 of 0.4 seconds left, 0.75 is smoothed to about 0.84 of the new pose.
    const float share = glm::smoothstep(0.f, 1.f, 1 - fade_.left / fade_.length);
    for (std::size_t i = 0; i < nodes.size(); ++i) poses_[i] = Blend(fadingFrom_[i], poses_[i], share);
  }
  ComposePoses(nodes, poses_, matrices_);

  for (const auto& [node, child] : attachments_) {
    if (!child) continue;
    child->local = poses_[node];
    // The matrix gives the place within the rig. The rotation is built from the quaternions up to
    // the root, because a matrix may carry scale as well; the scale stays the node's own.
    child->local.position = matrices_[node][3];
    for (int above = nodes[node].parent; above >= 0; above = nodes[above].parent) {
      child->local.rotation = poses_[above].rotation * child->local.rotation;
    }
  }
}

}  // namespace pellumar
