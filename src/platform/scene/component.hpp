// The base of everything that gives an object behaviour.
//
// A component runs while it is enabled and its object is active. `OnCreate` is called once, the first time
// that the object is active; `OnEnable` and `OnDisable` inside the call that starts or stops it running;
// `Start` once, before its first `Update`. Components update in the order in which they were added.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/clock.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/sequence.hpp"

namespace pellumar {

class Object;

class Component : public Destroyable {
 public:
  virtual ~Component();

  Object& Owner() const { return *owner_; }

  void SetEnabled(bool enabled);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  bool IsEnabled() const { return enabled_; }
  bool IsRunning() const { return running_; }

  // Takes the component off its object: it stops now and is freed at the end of the frame.
  void Remove();

  // Runs the sequence at once, up to its first wait; on a hidden object it does nothing. Hiding the object,
  // or disabling or removing the component, ends its sequences.
  SequenceId Run(Sequence sequence);
  // A sequence that is stopped while it runs goes on to its next wait and is dropped there.
  void Stop(SequenceId id);
  void StopSequences();

  static bool AddedBefore(const Component* a, const Component* b) { return a->order_ < b->order_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void FixedStep() {}
  virtual void Update() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Scheduler;

  virtual void SetListed(bool /*listed*/) {}
  void Refresh();

  Object* owner_ = nullptr;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  std::vector<SequenceRun*> runs_;
};

// Adds a component to a list that is kept in update order, or takes it off.
template <class T>
void SetMember(std::vector<T*>& list, T* component, bool member) {
  const auto place = std::lower_bound(list.begin(), list.end(), component, Component::AddedBefore);
  if (member) {
    list.insert(place, component);
  } else {
    list.erase(place);
  }
}

// A kind of component that the engine visits each frame, such as cameras: it lists those that are running.
template <class T>
class Listed : public Component {
 public:
  static const std::vector<T*>& Running() { return list_; }

 private:
  void SetListed(bool listed) final { SetMember(list_, static_cast<T*>(this), listed); }

  static inline std::vector<T*> list_;
};

}  // namespace pellumar
