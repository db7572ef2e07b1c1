// Draws a model at its object, while it is enabled.
#pragma once

#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/model.hpp"
#include "platform/scene/object.hpp"

namespace pellumar {

class Animator;

class MeshRenderer : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(const Model& model);

  std::vector<Material> materials;  // its own copies of the model's
  bool castsShadow = false;         // onto the level of its object's origin

  // A skinned model follows the animator's nodes that have the names of its joints.
  void Follow(const Animator& animator);
  Material* FindMaterial(std::string_view name);
};

}  // namespace pellumar
