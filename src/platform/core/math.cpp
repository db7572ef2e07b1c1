/*
 * Builds matrices from poses and blends between poses.
 */
#include "platform/core/math.hpp"

namespace pellumar {

Mat4 Pose::Matrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns makes the scale act before the rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Pose Blend(const Pose& from, const Pose& to, float share) {
  return {glm::mix(from.position, to.position, share), glm::slerp(from.rotation, to.rotation, share),
          glm::mix(from.scale, to.scale, share)};
}

}  // namespace pellumar
