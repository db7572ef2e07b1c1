/*
 * Draws the running mesh renderers in several passes over one gathered list. Gather must come
 * first in a frame: it stores the world matrices and packs the joints of all renderers into one
 * array, which Draw then reads in each pass. DrawPrimitive skips what does not belong in the pass,
 * picks shader features and GL state, and draws buffers that Uploaded makes on demand and keeps.
 */
#include "platform/render/model_painter.hpp"

#include "platform/render/mesh_renderer.hpp"

namespace pellumar {
namespace {

using Pass = ModelPainter::Pass;
using Blending = Surface::Blending;

constexpr float kShadowDetail = 0.34f;

void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetUpPass(Pass pass) {
  const bool overlay = pass == Pass::Shadow || pass == Pass::Blended;
  glDepthMask(!overlay);
  glCullFace(pass == Pass::Ink ? GL_FRONT : GL_BACK);
  SetCapability(GL_BLEND, overlay);
  SetCapability(GL_STENCIL_TEST, pass == Pass::Shadow);
  if (pass == Pass::Shadow) {
    // The stencil lets each pixel be darkened only once.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    // The first fragment finds 0 and raises it to 1, so the next one at that pixel fails. This
    // needs a stencil of 0 before the pass.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
  } else {
    // Colours arrive multiplied by their alpha, so an alpha of 0 adds light without hiding what is
    // behind. The stored alpha only shrinks: 0.6 under a cover of 0.5 becomes 0.3.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
  }
}

bool IsDrawnIn(Pass pass, const Surface& surface, bool castsShadow) {
  if (surface.blending != Blending::Opaque) return pass == Pass::Blended;
  if (pass == Pass::Ink) return surface.outline > 0;
  if (pass == Pass::Shadow) return castsShadow;
  return pass == (surface.hazy ? Pass::Solid : Pass::Backdrop);
}

unsigned FeaturesOf(Pass pass, const Surface& surface) {
  if (pass == Pass::Ink) return kInk;
  if (pass == Pass::Shadow) return kShadow;
  unsigned features = 0;
  if (surface.lit) features |= kLit;
  if (surface.texture >= 0) features |= kTextured;
  if (surface.hazy) features |= kHazy;
  if (surface.blending != Blending::Opaque) features |= kBlended;
  if (surface.blending == Blending::Additive) features |= kAdditive;
  return features;
}

}  // namespace

void ModelPainter::Gather(const Shot& shot) {
  shaders_.SetShot(shot);
  instances_.clear();
  skinRows_.clear();
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    renderer->GetSkinMatrices(skinMatrices_);
    // The size before the rows are added is where this renderer's joints start: counts of 20, 0
    // and 30 start at 0, 20 and 20. An index stays right when the vector grows, which a pointer
    // would not.
    instances_.push_back({renderer, renderer->Owner().WorldMatrix(), skinRows_.size(), skinMatrices_.size()});
    for (const Mat4& matrix : skinMatrices_) skinRows_.emplace_back(glm::transpose(matrix));
  }
}

void ModelPainter::Draw(Pass pass, DrawStats& stats) {
  SetUpPass(pass);
  // Fighters go first, since they hide much of the stage.
  for (const bool fighters : {true, false}) {
    for (const Instance& instance : instances_) {
      if ((instance.jointCount > 0) != fighters) continue;
      for (const Primitive& primitive : instance.renderer->GetModel().primitives) {
        DrawPrimitive(pass, instance, primitive, stats);
      }
    }
  }
}

void ModelPainter::DrawPrimitive(Pass pass, const Instance& instance, const Primitive& primitive,
                                 DrawStats& stats) {
  const MeshRenderer& renderer = *instance.renderer;
  const Model& model = renderer.GetModel();
  const Surface& surface = model.surfaces[primitive.surface];
  if (!IsDrawnIn(pass, surface, renderer.castsShadow)) return;

  unsigned features = FeaturesOf(pass, surface);
  // Without joints the flag must stay off, since Use takes the address of the first row.
  if (primitive.skinned && instance.jointCount > 0) features |= kSkinned;
  if (features & kTextured) textures_.Bind(model.textures[surface.texture], Sampling::Surface);
  const Material& material = renderer.materials[primitive.surface];
  shaders_.Use(features, {instance.world,
                          material.colour,
                          material.Emission(),
                          renderer.TextureOffset(primitive.surface),
                          surface.outline,
                          {skinRows_.data() + instance.firstJoint, instance.jointCount}});
  // Flattening can turn a triangle either way round, so shadows keep both sides. Ink culls even on
  // double-sided surfaces, or the near side of the hull would cover them.
  SetCapability(GL_CULL_FACE, pass == Pass::Ink || (pass != Pass::Shadow && !surface.doubleSided));
  // A mirroring scale such as (-1, 1, 1) reverses the winding, which would swap the sides for
  // culling and for gl_FrontFacing.
  glFrontFace(glm::determinant(glm::mat3(instance.world)) < 0 ? GL_CW : GL_CCW);
  Uploaded(pass, primitive).Draw(stats);
}

const GpuBuffers& ModelPainter::Uploaded(Pass pass, const Primitive& primitive) {
  // The address is the key and entries are not dropped here, so a primitive must stay in place for
  // as long as the painter is used.
  Uploads& uploads = uploads_[&primitive];
  if (pass == Pass::Ink) {
    if (!uploads.hull) uploads.hull = UploadMesh(WeldedHull(primitive.mesh));
    return *uploads.hull;
  }
  if (pass == Pass::Shadow) {
    if (!uploads.proxy) uploads.proxy = UploadMesh(ClusteredProxy(primitive.mesh, kShadowDetail));
    return *uploads.proxy;
  }
  if (!uploads.surface) uploads.surface = UploadMesh(primitive.mesh);
  return *uploads.surface;
}

}  // namespace pellumar
