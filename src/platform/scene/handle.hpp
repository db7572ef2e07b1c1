// A reference to an object or component that reads as empty once its target is destroyed.
#pragma once

#include <memory>

#include "platform/core/log.hpp"

namespace pellumar {

class Destroyable {
 public:
  Destroyable() = default;
  Destroyable(const Destroyable&) = delete;
  Destroyable& operator=(const Destroyable&) = delete;

  bool IsDestroyed() const { return !*alive_; }

 protected:
  // Covers a target that is freed without having been marked first, so that handles to it read as
  // empty too.
  ~Destroyable() { MarkDestroyed(); }
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  // Handles share this flag, so it outlives the target: a handle can still read it after the
  // target's memory has gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : target_(target), alive_(target ? target->Destroyable::alive_ : nullptr) {}

  // The flag is read before the pointer is given out, so a dangling `target_` never leaves here.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    Assert(Get() != nullptr, "an empty handle was used");
    return *target_;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace pellumar
