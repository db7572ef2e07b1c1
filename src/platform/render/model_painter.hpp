// Draws the running mesh renderers, one kind of surface at a time.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/render/gpu_assets.hpp"
#include "platform/render/model_data.hpp"
#include "platform/render/model_shaders.hpp"

namespace pellumar {

class MeshRenderer;

class ModelPainter {
 public:
  // In the order in which they are to be drawn. A backdrop is an opaque surface without haze; it comes after
  // the shadows, so that it covers any that hang over the edge of the ground.
  enum class Pass { Solid, Ink, Shadow, Backdrop, Blended };

  explicit ModelPainter(TextureCache& textures) : textures_(textures) {}

  void Gather(const Shot& shot);
  void Draw(Pass pass, DrawStats& stats);

 private:
  struct Instance {
    const MeshRenderer* renderer;
    Mat4 world;
    std::size_t firstJoint;
    std::size_t jointCount;
  };

  // Each is made when it is first drawn.
  struct Uploads {
    std::optional<GpuBuffers> surface, hull, proxy;
  };

  void DrawPrimitive(Pass pass, const Instance& instance, const Primitive& primitive, DrawStats& stats);
  const GpuBuffers& Uploaded(Pass pass, const Primitive& primitive);

  TextureCache& textures_;
  ModelShaders shaders_;
  std::map<const Primitive*, Uploads> uploads_;
  std::vector<Instance> instances_;
  std::vector<Mat4> skinMatrices_;
  std::vector<glm::mat3x4> skinRows_;
};

}  // namespace pellumar
