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

  const Model& GetModel() const { return model_; }
  Vec2 TextureOffset(int material) const { return textureOffsets_[material]; }
  // For each joint, the matrix from the bind pose to the present one; none while it follows no animator.
  void GetSkinMatrices(std::vector<Mat4>& matrices) const;

 private:
  void Update() override;

  const Model& model_;
  std::vector<Vec2> textureOffsets_;
  Handle<const Animator> animator_;
  std::vector<int> jointNodes_;
};

}  // namespace pellumar
