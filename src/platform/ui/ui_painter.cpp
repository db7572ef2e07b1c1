/*
 * Draws the interface with one shader, one atlas and one draw call. Each frame, `Draw` collects
 * the elements, turns images and labels into triangles in list order and uploads them. There is no
 * depth test, so that order alone decides what covers what. Colours are premultiplied from the
 * moment they enter the batch, which the blending relies on.
 */
#include "platform/ui/ui_painter.hpp"

#include <algorithm>
#include <cstddef>

#include "platform/ui/font.hpp"

namespace pellumar {
namespace {

// Positions arrive in pixels from the bottom left: 0 lands on -1 in clip space, the full width on
// 1.
constexpr const char* kVertexShader = R"(
uniform vec2 screen;
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 colourIn;
layout(location = 2) in vec2 edgeIn;
out vec2 uv;
out vec4 colour;
flat out vec2 edge;
void main() {
  gl_Position = vec4(positionAndUv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
  uv = positionAndUv.zw;
  colour = colourIn;
  edge = edgeIn;
})";

// Serves images and text alike. An `edge.y` of 0 passes the texel through; otherwise the field's
// alpha becomes ink. With an edge of (0.5, 10), an alpha of 0.5 gives half ink and 0.55 gives full
// ink.
constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 colour;
flat in vec2 edge;
out vec4 result;
void main() {
  vec4 texel = texture(atlas, uv);
  float ink = clamp((texel.a - edge.x) * edge.y + 0.5, 0.0, 1.0);
  result = colour * (edge.y > 0.0 ? vec4(ink) : texel);
})";

Colour Premultiplied(Colour colour, float brightness) {
  const float alpha = glm::clamp(colour.a, 0.f, 1.f);
  // Brightness leaves alpha alone, so a dimmed element still covers what lies behind it as before.
  return {Vec3(colour) * brightness * alpha, alpha};
}

// A premultiplied colour at a height above the baseline, given as a share of the text's size.
Colour WithSheen(Colour colour, float sheen, float height) {
  constexpr float kCapitalHeight = 0.68f;
  if (sheen <= 0) return colour;
  const Vec3 own(colour);
  const float peak = std::max({own.r, own.g, own.b, 0.001f});
  // The foot keeps the strongest channel and deepens the others, and the head pales towards that
  // channel. From (0.8, 0.4, 0) they are (0.8, 0.2, 0) and (0.8, 0.64, 0.48).
  const Vec3 foot = own * own / peak, head = glm::mix(own, Vec3(peak), 0.6f);
  // Letters also reach below the baseline and above the capitals, where the mix overshoots. The
  // clamp keeps each channel between 0 and alpha, as premultiplied colours need.
  return {glm::clamp(glm::mix(own, glm::mix(foot, head, height / kCapitalHeight), sheen), 0.f, colour.a),
          colour.a};
}

}  // namespace

UiPainter::UiPainter() : program_(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto attribute = [](GLuint location, int floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
  };
  // Four floats from `position` on take in `uv` as well, so the two must stay next to each other
  // in `Vertex`.
  attribute(0, 4, offsetof(Vertex, position));
  attribute(1, 4, offsetof(Vertex, colour));
  attribute(2, 2, offsetof(Vertex, edge));
  glBindVertexArray(0);
}

void UiPainter::Draw(IVec2 screen, DrawStats& stats) {
  glActiveTexture(GL_TEXTURE0);
  CollectUi(elements_);
  BuildBatch();
  if (atlas_.Overflowed()) {
    atlas_.Clear();
    // The batch holds places in the atlas, so it is built afresh after a clear. The elements
    // themselves have not changed.
    BuildBatch();
  }
  if (batch_.empty()) return;

  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source is added whole, as its colour already carries its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(program_.Uniform("screen"), screen.x, screen.y);
  atlas_.Bind();
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, batch_.size() * sizeof(Vertex), batch_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, batch_.size());
  stats.Count(batch_.size() / 3);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

void UiPainter::BuildBatch() {
  batch_.clear();
  for (const UiElement& element : elements_) {
    if (const auto* image = dynamic_cast<Image*>(element.component)) {
      if (image->colour.a > 0) AddImage(*image, element);
    } else if (const auto* label = dynamic_cast<Label*>(element.component)) {
      if (label->colour.a > 0) AddLabel(*label, element);
    }
  }
}

void UiPainter::AddImage(const Image& image, const UiElement& element) {
  Colour colour = Premultiplied(image.colour, element.brightness);
  // Without alpha, the blend keeps all of the background and adds the colour to it.
  if (image.additive) colour.a = 0;
  const Box uv = atlas_.SpriteUv(image.sprite);
  mesh_.clear();
  // An image without a sprite counts as 1 by 1, which keeps the divisions by the sprite's size
  // valid.
  AppendImageMesh(image, element.drawnAt.box, image.sprite ? image.sprite->size : IVec2(1), image.Fill(),
                  mesh_);
  for (const ImageVertex& vertex : mesh_) {
    batch_.push_back({element.drawnAt.ToScreen(vertex.position), uv.At(vertex.uv), colour, Vec2(0)});
  }
}

// All outlines go first, so that none covers the letter beside it.
void UiPainter::AddLabel(const Label& label, const UiElement& element) {
  if (label.outline > 0) {
    // The outline fades along with the label's own alpha.
    const Colour outline = label.outlineColour * Colour(1, 1, 1, label.colour.a);
    AddLetters(label, element.drawnAt, Premultiplied(outline, element.brightness), label.outline);
  }
  AddLetters(label, element.drawnAt, Premultiplied(label.colour, element.brightness), 0);
}

void UiPainter::AddLetters(const Label& label, const Placement& placement, Colour colour, float grow) {
  constexpr float kFieldSpan = 2 * font::kFieldReach;
  constexpr float kOutlineDrop = 0.3f;  // of its width: it sits a little low, like a shadow
  // Sinking changes a placement's axes and origin but not its box, so a held button's text does
  // not break differently.
  const TextLayout& layout = label.Layout(placement.box.Size());
  const float pixels = layout.size * std::min(glm::length(placement.right), glm::length(placement.up));
  // The field's range of 0 to 1 spans 0.34 of the text's size. An outline of 0.034 moves the edge
  // from 0.5 to 0.4, and text 50 pixels in size has 17 pixels for each unit. The lower bound of 1
  // also keeps the shader treating tiny text as text.
  const Vec2 edge{0.5f - grow / kFieldSpan, std::max(pixels * kFieldSpan, 1.f)};
  // Most of the field's margin is empty at this outline width, and need not be filled.
  const float spare = std::max(font::kFieldReach - grow - 1.5f / std::max(pixels, 1.f), 0.f);

  for (const TextLayout::Letter& letter : layout.letters) {
    const Atlas::Letter& glyph = atlas_.LetterFor(letter.code);
    mesh_.clear();
    AppendImageMesh({}, {glyph.box.min + spare, glyph.box.max - spare}, Vec2(1), 1, mesh_);
    for (const ImageVertex& vertex : mesh_) {
      // The slant shears letters about a height of 0.33, so that they lean without drifting
      // sideways as a whole.
      const Vec2 point =
          vertex.position + Vec2(label.slant * (vertex.position.y - 0.33f), -grow * kOutlineDrop);
      // The texture coordinates use the position before slant and drop, so the glyph is moved and
      // sheared along with its corners.
      batch_.push_back({placement.ToScreen(placement.box.min + letter.pen + point * layout.size),
                        glyph.uv.At((vertex.position - glyph.box.min) / glyph.box.Size()),
                        WithSheen(colour, grow > 0 ? 0 : label.sheen, vertex.position.y), edge});
    }
  }
}

}  // namespace pellumar
