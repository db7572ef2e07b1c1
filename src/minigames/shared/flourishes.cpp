/*
 * Sets the owner's pose on each update, for Pop from the time since Play and for Throb from a sine
 * of the clock.
 */
#include "minigames/shared/flourishes.hpp"

#include <cmath>

namespace pellumar {

void Pop::Play() {
  age_ = 0;
  Owner().local.scale = {startScale_, startScale_, 1};
}

void Pop::Update() {
  constexpr float kLength = 0.16f;
  age_ = std::min(age_ + Time().delta, kLength);
  const float left = 1 - age_ / kLength;
  // Fast at first, then gentle: from 1.4, half-way through, it is 1 + 0.4 * 0.25 = 1.1.
  const float scale = 1 + (startScale_ - 1) * left * left;
  Owner().local.scale = {scale, scale, 1};
}

void Throb::Update() {
  const auto swing = static_cast<float>(std::sin(Time().now * perSecond_ * glm::two_pi<double>()));
  Owner().local.position = rest_.position + Vec3(reach_ * swing, 0);
  Owner().local.scale = rest_.scale * (1 + swell_ * swing);
}

}  // namespace pellumar
