/*
 * Keeps the tree of objects and carries changes of visibility to the components in it. Showing,
 * destroying and moving an object all end in `RefreshActive`, which first settles `active_` for
 * the subtree and then lets each affected component refresh itself. Parents own their children, so
 * moving or destroying one passes that ownership on through `Detach`. World placement is not
 * stored: it is worked out from the chain of parents on each request.
 */
#include "platform/scene/object.hpp"

#include <deque>

#include "platform/scene/scene.hpp"

namespace pellumar {

void Object::SetShown(bool shown) {
  if (IsDestroyed()) return;
  shown_ = shown;
  RefreshActive();
}

// The whole subtree takes its new state before any component hears of it. The lists of those that hear are
// kept from one call to the next, one for each depth, since a component that hears may show or hide further
// objects: a deque, so that a deeper list never moves the ones in use.
void Object::RefreshActive() {
  static std::deque<std::vector<Component*>> lists;
  static std::size_t depth = 0;
  if (depth == lists.size()) lists.emplace_back();
  std::vector<Component*>& affected = lists[depth];
  affected.clear();
  SpreadActive(affected);
  ++depth;
  for (Component* component : affected) component->Refresh();
  --depth;
}

void Object::SpreadActive(std::vector<Component*>& affected) {
  const bool active = shown_ && (!parent_ || parent_->active_);
  // Objects below depend on this one only through `active_`, so if that stands, nothing below
  // changes and the walk stops.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActive(affected);
}

void Object::Destroy() {
  if (IsDestroyed()) return;
  MarkTreeDestroyed();
  // The scene holds the memory until `EndFrame`, so a component may destroy its own object from a
  // callback and still return into live memory. The root has no parent, so `Detach` asserts on it.
  Scene::Current().destroyedObjects_.push_back(Detach());
  // Set directly, since `SetShown` ignores an object already marked as destroyed.
  shown_ = false;
  RefreshActive();
}

void Object::MarkTreeDestroyed() {
  MarkDestroyed();
  for (const auto& component : components_) component->MarkDestroyed();
  for (const auto& child : children_) child->MarkTreeDestroyed();
}

Object& Object::AddHiddenChild(std::string name) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(std::move(name)));
  child.parent_ = this;
  return child;
}

Object& Object::AddChild(std::string name) {
  Object& child = AddHiddenChild(std::move(name));
  child.Show();
  return child;
}

Object& Object::Instantiate(const ObjectTemplate& objectTemplate) {
  Object& instance = AddHiddenChild(objectTemplate.name);
  objectTemplate.build(instance);
  instance.Show();
  return instance;
}

std::unique_ptr<Object> Object::Detach() {
  Assert(parent_ != nullptr, "\"{}\" has no parent to leave", name_);
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = std::find_if(siblings.begin(), siblings.end(),
                                  [this](const auto& other) { return other.get() == this; });
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::MoveUnder(Object& parent, Keep keep) {
  for (const Object* above = &parent; above; above = above->parent_) {
    Assert(above != this, "\"{}\" cannot be moved under itself", name_);
  }
  const Vec3 position = WorldPosition();
  const Quat rotation = WorldRotation();
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (keep == Keep::WorldPlacement) {
    SetWorldPosition(position);
    SetWorldRotation(rotation);
  }
  RefreshActive();
}

Mat4 Object::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * local.Matrix() : local.Matrix();
}

Vec3 Object::WorldPosition() const { return WorldMatrix()[3]; }

Quat Object::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * local.rotation : local.rotation;
}

void Object::SetWorldPosition(Vec3 position) {
  // Undoes the parent's matrix: under an unrotated, unscaled parent at (2, 0, 0), a world position
  // of (5, 0, 0) becomes (3, 0, 0) locally.
  local.position = parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(position, 1)) : position;
}

void Object::SetWorldRotation(Quat rotation) {
  local.rotation = glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

void Object::PlaceAt(const Object& place) {
  SetWorldPosition(place.WorldPosition());
  SetWorldRotation(place.WorldRotation());
}

Component& Object::Adopt(std::unique_ptr<Component> component, bool enabled) {
  Component& added = *components_.emplace_back(std::move(component));
  added.owner_ = this;
  added.order_ = ++Scene::Current().componentsAdded_;
  added.enabled_ = enabled;
  // `Refresh` may call `OnCreate` and `OnEnable` at once and files the component by `order_`, so
  // owner, order and enabled state must be set before it.
  added.Refresh();
  return added;
}

}  // namespace pellumar
