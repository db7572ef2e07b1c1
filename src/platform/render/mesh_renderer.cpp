/*
 * Joins a model to an animator and scrolls its textures. Follow turns joint names into node
 * numbers once, so that GetSkinMatrices can look the matrices up by number.
 */
#include "platform/render/mesh_renderer.hpp"

#include "platform/animation/animator.hpp"
#include "platform/render/model_data.hpp"

namespace pellumar {

MeshRenderer::MeshRenderer(const Model& model)
    : model_(model), textureOffsets_(model.surfaces.size(), Vec2(0)) {
  for (const Surface& surface : model.surfaces) materials.push_back(surface.material);
}

void MeshRenderer::Follow(const Animator& animator) {
  animator_ = &animator;
  jointNodes_.clear();
  for (const Joint& joint : model_.joints) {
    jointNodes_.push_back(animator.Library().FindNode(joint.name));
    if (jointNodes_.back() < 0) Fatal("{}: no clip knows its joint \"{}\"", model_.name, joint.name);
  }
}

Material* MeshRenderer::FindMaterial(std::string_view name) {
  for (Material& material : materials) {
    if (material.name == name) return &material;
  }
  return nullptr;
}

void MeshRenderer::GetSkinMatrices(std::vector<Mat4>& matrices) const {
  matrices.clear();
  // The list is already cleared, so the caller gets no matrices rather than old ones.
  if (!animator_ || animator_->NodeMatrices().empty()) return;
  const std::span<const Mat4> nodes = animator_->NodeMatrices();
  for (std::size_t joint = 0; joint < jointNodes_.size(); ++joint) {
    // The inverse bind matrix takes a vertex into the joint's space, then the node's matrix takes
    // it to the present pose.
    matrices.push_back(nodes[jointNodes_[joint]] * model_.joints[joint].inverseBind);
  }
}

void MeshRenderer::Update() {
  if (model_.textures.empty()) return;
  for (std::size_t i = 0; i < textureOffsets_.size(); ++i) {
    const Vec2 speed = materials[i].GetVector(kScrollProperty);
    // Keeping only the fraction stops the offset from growing and losing precision: 0.9 + 0.2
    // becomes 0.1, and 0.1 - 0.2 becomes 0.9.
    textureOffsets_[i] = glm::fract(textureOffsets_[i] + speed * Time().delta);
  }
}

}  // namespace pellumar
