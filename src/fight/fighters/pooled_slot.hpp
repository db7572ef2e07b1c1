// The one instance of a template: made on first need, then only moved between places.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class PooledSlot {
 public:
  // Null until the first fetch.
  Object* Instance() const { return instance_; }

  // Makes the instance under `parent`, or moves it there without changing where it stands in the world.
  Object& Fetch(const ObjectTemplate& objectTemplate, Object& parent) {
    if (instance_) {
      instance_->MoveUnder(parent);
    } else {
      instance_ = &parent.Instantiate(objectTemplate);
    }
    return *instance_;
  }

 private:
  Object* instance_ = nullptr;
};

// Makes `character` a child of `place`, standing on it. It keeps the way that it faces.
inline void MoveTo(Object& character, Object& place) {
  character.MoveUnder(place);
  character.SetWorldPosition(place.WorldPosition());
}

inline void MoveAndTurnTo(Object& character, Object& place) {
  character.MoveUnder(place);
  character.PlaceAt(place);
}

}  // namespace pellumar
