/*
 * Holds the picture that the scene is drawn into and develops it into the image on the screen.
 * Begin makes buffers of the right size and clears them; after the scene is drawn, Develop
 * resolves the samples, spreads the glow if wanted and writes the finished image to framebuffer 0.
 * In between, the picture's alpha says how strongly a pixel glows. Each pass is a Filter that
 * reads one target and fills whatever framebuffer is bound, so binding the destination comes
 * before Apply.
 */
#include "platform/render/film.hpp"

#include <string>

#include "platform/core/log.hpp"

namespace pellumar {
namespace {

constexpr int kSamples = 4;
// A picture of 1280 by 720 has a glow of 320 by 180, which makes the blur cheap and wide.
constexpr int kGlowShrink = 4;

// One triangle covers the screen without any vertex data: the vertex numbers 0, 1 and 2 give the
// corners (-1, -1), (3, -1) and (-1, 3), and `texel` runs from 0 to 1 over the visible part.
constexpr const char* kVertexSource = R"(
out vec2 texel;

void main() {
  texel = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(texel * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Stands before each filter's own source. Taps are counted in strides, whose length Apply sets.
constexpr const char* kFilterSource = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 texel;
out vec4 result;

vec4 Tap(vec2 strides) { return texture(source, texel + stride * strides); }
)";

// Dark things do not bloom even where they are marked to, which keeps smoke from shining.
constexpr const char* kGatherSource = R"(
vec3 Glow(vec4 pixel) {
  float brightness = max(pixel.r, max(pixel.g, pixel.b));
  return pixel.rgb * pixel.rgb * (pixel.a * smoothstep(0.4, 0.9, brightness));
}

void main() {
  vec3 sum = Glow(Tap(vec2(-1))) + Glow(Tap(vec2(1))) + Glow(Tap(vec2(1, -1))) + Glow(Tap(vec2(-1, 1)));
  result = vec4(sum * 0.25, 1.0);
}
)";

// The weights add up to 1, so blurring keeps the brightness. Most offsets fall between two pixels,
// where linear filtering reads both in one tap.
constexpr const char* kBlurSource = R"(
void main() {
  result = Tap(vec2(0)) * 0.24 + (Tap(vec2(1.45)) + Tap(vec2(-1.45))) * 0.22 +
           (Tap(vec2(3.45)) + Tap(vec2(-3.45))) * 0.11 + (Tap(vec2(5.45)) + Tap(vec2(-5.45))) * 0.05;
}
)";

// Smoothed compares the diagonals to find the edge's direction. With luma 1 on the right and 0 on
// the left both slopes are 1, so `along` is (0, 2) and the blur runs up and down, not across the
// edge. The small constants in the divisors keep flat areas from dividing by zero.
constexpr const char* kFinishSource = R"(
uniform sampler2D glow;

float Luma(vec4 pixel) { return dot(pixel.rgb, vec3(0.3, 0.55, 0.15)); }

// Blurs along the edge that runs through this pixel, if there is one: farther for a shallow edge, whose
// steps are long, unless that strays into something else.
vec4 Smoothed() {
  mat4 corners = mat4(Tap(vec2(0.5, 0.5)), Tap(vec2(0.5, -0.5)), Tap(vec2(-0.5, -0.5)), Tap(vec2(-0.5, 0.5)));
  vec2 slopes = vec2(Luma(corners[0] - corners[2]), Luma(corners[1] - corners[3]));
  vec2 along = vec2(slopes.y - slopes.x, slopes.y + slopes.x);
  vec2 near = along * (0.62 / (length(along) + 0.03));
  vec2 far = clamp(along / (min(abs(along.x), abs(along.y)) * 1.2 + 0.06), -2.0, 2.0);
  vec4 narrow = (Tap(near) + Tap(-near)) * 0.5;
  vec4 wide = narrow * 0.56 + (Tap(far) + Tap(-far)) * 0.22;
  vec4 smoothed = abs(Luma(wide - narrow)) < 0.3 * length(along) ? wide : narrow;
  // A speck, or a line thinner than a pixel, is blended with all that is round it.
  vec4 mean = corners * vec4(0.25);
  return mix(smoothed, mean, clamp((abs(Luma(smoothed - mean)) - 0.1 * length(along)) * 9.0, 0.0, 0.7));
}

void main() {
  vec4 pixel = MULTISAMPLED ? Tap(vec2(0)) : Smoothed();
  vec3 tone = pixel.rgb;
  // What glows takes little of the bloom itself, or its colours would wash out.
  if (BLOOM) tone += min(texture(glow, texel).rgb * 1.6, 1.0) * (1.0 - tone * 0.85) * (1.0 - pixel.a * 0.8);
  result = vec4(tone, 1.0);
}
)";

// The flags are printed as true or false, which GLSL takes as constants, so each variant's choices
// are fixed when it is compiled.
std::string FinishSource(bool multisampled, bool bloom) {
  return fmt::format("#define MULTISAMPLED {}\n#define BLOOM {}\n{}", multisampled, bloom, kFinishSource);
}

void BindForDrawing(GLuint framebuffer, IVec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, int samples, IVec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

// A picture less than 4 pixels wide or high would shrink to a glow of 0, which cannot be
// allocated. The storage is immutable, so another size needs another Target.
Film::Target::Target(IVec2 pixels) : size(glm::max(pixels, 1)) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Without clamping, taps beyond the border would bring in the glow of the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Film::Filter::Filter(std::string_view fragmentSource)
    : program(kVertexSource, kFilterSource + std::string(fragmentSource)),
      stepUniform(program.Uniform("stride")) {
  // A uniform is written to the program in use, and stays there, so once is enough. Filters
  // without a glow sampler are unharmed, as OpenGL ignores location -1.
  program.Use();
  glUniform1i(program.Uniform("glow"), 1);
}

// Expects texture unit 0 to be active and the empty vertex array to be bound. The step is in
// pixels of the source and is divided by its size to become a share of the texture.
void Film::Filter::Apply(const Target& source, Vec2 step, DrawStats& stats) const {
  program.Use();
  glBindTexture(GL_TEXTURE_2D, source.texture);
  glUniform2f(stepUniform, step.x / static_cast<float>(source.size.x),
              step.y / static_cast<float>(source.size.y));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.Count(1);
}

Film::Buffers::Buffers(IVec2 size, bool multisampled)
    : picture(size), glow{Target(size / kGlowShrink), Target(size / kGlowShrink)} {
  if (multisampled) samples.emplace();
  // Building the targets has left another framebuffer bound, and Attach works on the bound one.
  glBindFramebuffer(GL_FRAMEBUFFER, Canvas());
  if (multisampled) Attach(sampleColours, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, size);
  // The depth needs as many samples as the colours, or the framebuffer is incomplete.
  Attach(depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, multisampled ? kSamples : 0, size);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Fatal("the graphics driver cannot draw a picture of {} by {}", size.x, size.y);
  }
}

// A software renderer goes without multisampling, and its edges are smoothed in the finishing
// shader instead.
Film::Film()
    : multisampled_(!IsSoftwareRenderer()),
      gather_(kGatherSource),
      blur_(kBlurSource),
      plainFinish_(FinishSource(multisampled_, false)),
      bloomingFinish_(FinishSource(multisampled_, true)) {}

void Film::Begin(IVec2 size, Vec3 background) {
  if (!buffers_ || buffers_->picture.size != size) buffers_.emplace(size, multisampled_);
  BindForDrawing(buffers_->Canvas(), size);
  // Clearing obeys the depth mask, which drawing effects leaves off.
  glDepthMask(GL_TRUE);
  // Alpha 0 keeps the background from glowing.
  glClearColor(background.r, background.g, background.b, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Film::Develop(bool bloom, DrawStats& stats) {
  const Target& picture = buffers_->picture;
  const IVec2 size = picture.size;
  if (multisampled_) {
    // Only the drawing side is rebound, so the samples are read from the canvas that Begin bound.
    // Whatever draws the scene must leave it bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindVertexArray(noVertices_);
  if (bloom) SpreadGlow(stats);

  BindForDrawing(0, size);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, buffers_->glow[0].texture);
  // Apply binds the picture to the active unit, and would replace the glow if unit 1 stayed
  // active.
  glActiveTexture(GL_TEXTURE0);
  (bloom ? bloomingFinish_ : plainFinish_).Apply(picture, Vec2(1), stats);
}

// Leaves its result in the first glow target. A texture cannot be read while it is drawn into, so
// the rows are blurred into the spare one and the columns back again.
void Film::SpreadGlow(DrawStats& stats) {
  const auto& [glow, spare] = buffers_->glow;
  // The glow reaches equally far over a screen of any size.
  const float reach = static_cast<float>(buffers_->picture.size.y) / 720;
  BindForDrawing(glow.framebuffer, glow.size);
  // Each glow pixel stands for 4 by 4 picture pixels. When the size divides evenly, the four taps
  // fall on corners between pixels and average 2 by 2 each, so all 16 count.
  gather_.Apply(buffers_->picture, Vec2(1), stats);
  BindForDrawing(spare.framebuffer, spare.size);
  // At a height of 1440 the reach is 2, and the outermost tap lies 10.9 pixels away in a glow 360
  // high: the same share as 5.45 in 180.
  blur_.Apply(glow, {reach, 0}, stats);
  BindForDrawing(glow.framebuffer, glow.size);
  blur_.Apply(spare, {0, reach}, stats);
}

}  // namespace pellumar
