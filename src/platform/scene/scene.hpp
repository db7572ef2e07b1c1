// The one scene: its tree of objects, its clock and its sequences, stepped by the engine's frame.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.hpp"
#include "platform/scene/scheduler.hpp"

namespace pellumar {

class Scene {
 public:
  Scene();
  ~Scene();

  static Scene& Current();

  // Hidden at first: build below it, then show it.
  Object& Root() { return root_; }

  // The steps of a frame, in their order.
  void BeginFrame(float realSeconds);
  void Update();
  void EndFrame();

  int ObjectCount() const;
  int SequenceCount() const { return scheduler_.RunningCount(); }

 private:
  friend class Component;
  friend class Object;
  friend Clock& Time();

  void SetRunning(Component& component, bool running);
  void StartNewComponents();
  void CallRunning(void (Component::*step)());

  Clock clock_;
  double unsteppedTime_ = 0;
  Scheduler scheduler_{clock_};  // outlives the components, which let go of their sequences as they die
  std::uint64_t componentsAdded_ = 0;
  std::vector<Component*> running_;
  std::vector<Component*> visiting_;
  std::vector<Component*> removedComponents_;
  std::vector<std::unique_ptr<Object>> destroyedObjects_;
  Object root_{"Scene"};
};

}  // namespace pellumar
