// Plays a state machine. Time and events advance every frame; poses are sampled only when they are needed.
//
// Each event fires once per pass, however long the frame was. An event that sets the speed to 0 stops the
// clip on that spot, and one that plays another state ends the old state there.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/state_machine.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class Animator : public Listed<Animator> {
 public:
  explicit Animator(const StateMachine& machine);

  float speed = 1;

  // Every event that the data names needs a receiver by the time that the object is first shown.
  void OnEvent(std::string name, std::function<void()> receiver);
  // Makes `child` take the pose that a node has within the rig: a mount point, a camera, a door.
  void Attach(std::string_view node, Object& child);

  // The current state simply goes on; any other starts from its beginning.
  void Play(std::string_view state);
  // Restarts at that share of the clip. Events before it are skipped. Within the current state this is
  // scrubbing: the clip stays at that time for the frame and raises no events.
  void PlayFrom(std::string_view state, float normalisedTime);
  // Back to the initial state, full speed and cleared parameters. Also happens when it stops running.
  void Reset();

  void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
  bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
  void SetFloat(std::string_view parameter, float value) { values_[ParameterIndex(parameter)] = value; }
  float GetFloat(std::string_view parameter) const { return values_[ParameterIndex(parameter)]; }

  const std::string& StateName() const { return state_->name; }
  const ClipLibrary& Library() const { return *machine_.library; }
  // Each node's matrix in the space of the rig, as of the last `PoseAll`.
  std::span<const Mat4> NodeMatrices() const { return matrices_; }

  static void AdvanceAll(float seconds);
  // Samples every running animator and moves what is attached to it.
  static void PoseAll();

 private:
  struct Attachment {
    int node;
    Handle<Object> child;
  };

  void OnCreate() override;
  void OnDisable() override { Reset(); }

  int ParameterIndex(std::string_view parameter) const;
  const AnimationState& StateNamed(std::string_view name) const;
  void Enter(const AnimationState& state, float time, float fade);
  void Advance(float seconds);
  bool RaiseEventsUpTo(float time);
  bool FollowTransition(bool atEnd);
  void ApplyPose();

  const StateMachine& machine_;
  std::map<std::string, std::function<void()>, std::less<>> receivers_;
  std::vector<Attachment> attachments_;
  std::vector<float> values_;

  const AnimationState* state_ = nullptr;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  std::uint64_t entries_ = 0;  // tells an event's receiver that played a state from one that did not
  bool scrubbed_ = false;

  // A cross-fade blends from the pose at which the state before was left.
  struct Fade {
    const Clip* clip = nullptr;
    float time = 0;
    float length = 0;
    float left = 0;
  };
  Fade fade_;
  std::vector<Pose> fadingFrom_;
  std::vector<Pose> poses_;
  std::vector<Mat4> matrices_;
};

}  // namespace pellumar
