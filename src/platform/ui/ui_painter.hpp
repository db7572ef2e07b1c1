// Draws every canvas over the world, in one batch.
#pragma once

#include <vector>

#include "platform/ui/atlas.hpp"
#include "platform/ui/ui_elements.hpp"

namespace pellumar {

class UiPainter {
 public:
  UiPainter();

  void Draw(IVec2 screen, DrawStats& stats);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Colour colour;  // premultiplied; without alpha it adds
    Vec2 edge;      // for text: the field's value at the edge, and pixels for each unit of the field
  };

  void BuildBatch();
  void AddImage(const Image& image, const UiElement& element);
  void AddLabel(const Label& label, const UiElement& element);
  void AddLetters(const Label& label, const Placement& placement, Colour colour, float grow);

  Atlas atlas_;
  GlProgram program_;
  GlVertexArray layout_;
  GlBuffer buffer_;
  std::vector<UiElement> elements_;
  std::vector<ImageVertex> mesh_;
  std::vector<Vertex> batch_;
};

}  // namespace pellumar
