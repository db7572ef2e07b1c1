// A node of the scene: a name, a placement, children and components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellumar {

// Fills in a new object, which is hidden meanwhile, so that components start with their fields bound.
struct ObjectTemplate {
  std::string name;
  std::function<void(Object&)> build;
};

// What stays as it is when an object changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

class Object final : public Destroyable {
 public:
  explicit Object(std::string name) : name_(std::move(name)) {}

  Pose local;

  const std::string& Name() const { return name_; }

  // An object is active while it and all of its ancestors are shown.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool IsShown() const { return shown_; }
  bool IsActive() const { return active_; }

  // Hides the object and all below it for good. Handles read as empty at once; the memory goes at the
  // end of the frame.
  void Destroy();

  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  Object& AddChild(std::string name);
  Object& AddHiddenChild(std::string name);
  Object& Instantiate(const ObjectTemplate& objectTemplate);
  // Makes this the last child of `parent`.
  void MoveUnder(Object& parent, Keep keep = Keep::WorldPlacement);

  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(Quat rotation);
  // Takes the world position and rotation of `place`.
  void PlaceAt(const Object& place);

  // On an active object the component starts at once, so bind its fields while the object is hidden.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), true));
  }
  template <class T, class... Args>
  T& AddDisabled(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), false));
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get()); match && !component->IsDestroyed()) return match;
    }
    return nullptr;
  }

  // The first on this object or below it, hidden or not.
  template <class T>
  T* FindBelow() const {
    T* match = Find<T>();
    for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
      match = (*child)->FindBelow<T>();
    }
    return match;
  }

  // As `Find` and `FindBelow`, for a component that has to be there.
  template <class T>
  T& Get() const {
    return Required(Find<T>());
  }
  template <class T>
  T& GetBelow() const {
    return Required(FindBelow<T>());
  }

 private:
  friend class Scene;

  template <class T>
  T& Required(T* component) const {
    Assert(component != nullptr, "\"{}\" has no {}", name_, typeid(T).name());
    return *component;
  }

  Component& Adopt(std::unique_ptr<Component> component, bool enabled);
  std::unique_ptr<Object> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkTreeDestroyed();

  std::string name_;
  Object* parent_ = nullptr;
  bool shown_ = false;
  bool active_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace pellumar
