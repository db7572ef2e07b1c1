// Glides a widget into its place each time that it is shown.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

class SlideIn : public Component {
 public:
  // `from` is where it starts, relative to its place.
  explicit SlideIn(Vec2 from) : from_(from, 0) {}

 private:
  static constexpr float kSeconds = 0.3f;

  void OnCreate() override { place_ = Owner().local.position; }
  void OnEnable() override { Run(Glide()); }

  Sequence Glide() {
    for (float left = 1; left > 0; left -= Time().realDelta / kSeconds) {
      Owner().local.position = place_ + from_ * left * left * left;
      co_await NextFrame{};
    }
    Owner().local.position = place_;
  }

  Vec3 from_;
  Vec3 place_{0};
};

}  // namespace pellumar
