/*
 * Drives the scene's frame: `BeginFrame` advances the clock, `Update` starts new components, then
 * runs fixed steps, updates and waiting sequences, and `EndFrame` resumes the last sequences and
 * frees what was removed or destroyed. `running_` holds the running components in update order;
 * passes walk a copy, `visiting_`, because callbacks may change it.
 */
#include "platform/scene/scene.hpp"

namespace pellumar {
namespace {

Scene* current = nullptr;

int CountBelow(const Object& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountBelow(*child);
  return count;
}

}  // namespace

Clock& Time() { return Scene::Current().clock_; }

Scene::Scene() {
  Assert(current == nullptr, "there is one scene at a time");
  current = this;
}

// Closing the game is not a hiding: no `OnDisable` runs.
Scene::~Scene() {
  // The lists behind `Listed` are static and outlive the scene, so they must drop their pointers
  // here.
  for (Component* component : running_) component->SetListed(false);
  current = nullptr;
}

Scene& Scene::Current() {
  Assert(current != nullptr, "there is no scene");
  return *current;
}

void Scene::SetRunning(Component& component, bool running) {
  SetMember(running_, &component, running);
  component.SetListed(running);
}

void Scene::BeginFrame(float realSeconds) {
  ++clock_.frame;
  clock_.realDelta = std::min(realSeconds, kLongestFrame);
  clock_.delta = clock_.held ? 0 : clock_.realDelta * clock_.timeScale;
  clock_.realNow += clock_.realDelta;
  clock_.now += clock_.delta;
}

void Scene::Update() {
  StartNewComponents();
  // What is left over carries to the next frame: from zero, a delta of 0.05 gives two steps and
  // leaves about 0.01.
  for (unsteppedTime_ += clock_.delta; unsteppedTime_ >= kFixedStep; unsteppedTime_ -= kFixedStep) {
    CallRunning(&Component::FixedStep);
  }
  CallRunning(&Component::Update);
  scheduler_.ResumeAfterUpdates();
}

// A `Start` may show further components, and those start in this frame too.
void Scene::StartNewComponents() {
  const auto isNew = [](const Component* component) { return !component->started_; };
  while (std::any_of(running_.begin(), running_.end(), isNew)) {
    visiting_ = running_;
    for (Component* component : visiting_) {
      if (component->running_ && !std::exchange(component->started_, true)) component->Start();
    }
  }
}

void Scene::CallRunning(void (Component::*step)()) {
  visiting_ = running_;
  for (Component* component : visiting_) {
    // One that began running after `StartNewComponents` has had no `Start` yet, so it sits out
    // until the next frame.
    if (component->running_ && component->started_) (component->*step)();
  }
}

void Scene::EndFrame() {
  scheduler_.ResumeAtEndOfFrame();
  // Removed components go first, since reaching their list needs the owner, which
  // `destroyedObjects_` may hold.
  for (Component* removed : removedComponents_) {
    std::erase_if(removed->Owner().components_, [removed](const auto& own) { return own.get() == removed; });
  }
  removedComponents_.clear();
  destroyedObjects_.clear();
}

int Scene::ObjectCount() const { return CountBelow(root_); }

}  // namespace pellumar
