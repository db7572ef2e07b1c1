/*
 * Renders a described scene off screen and saves it as a PNG. Shoot checks the size, builds the
 * scene, draws it once, or twice over black and white for a transparent picture, then shrinks and
 * writes the result. Host and renderer are kept between calls and rebuilt only for another size.
 */
#include "devtools/preview/studio.hpp"

#include <algorithm>

#include "devtools/preview/picture_scene.hpp"

namespace pellumar {
namespace {

constexpr int kLargestSide = 8192;

// What a white backdrop adds to a black one is what shows through. The colours stay premultiplied.
void CutOut(Pixels& onBlack, const Pixels& onWhite) {
  for (std::size_t pixel = 0; pixel < onBlack.rgba.size(); pixel += 4) {
    // Red of 100 on black and 227 on white differs by 127, so alpha becomes 128. The smallest
    // difference of the three channels counts.
    int through = 255;
    for (std::size_t i = pixel; i < pixel + 3; ++i)
      through = std::min(through, onWhite.rgba[i] - onBlack.rgba[i]);
    onBlack.rgba[pixel + 3] = static_cast<std::uint8_t>(255 - std::max(through, 0));
  }
}

// From premultiplied colours to straight ones.
Pixels Shrunk(const Pixels& large, int factor) {
  Pixels small{large.size / factor, {}};
  for (int y = 0; y < small.size.y; ++y) {
    for (int x = 0; x < small.size.x; ++x) {
      Vec4 sum{0};
      for (int i = 0; i < factor * factor; ++i) {
        const std::uint8_t* pixel =
            &large.rgba[((y * factor + i / factor) * large.size.x + x * factor + i % factor) * 4];
        sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
      }
      // Dividing by the summed alpha keeps clear pixels from darkening an edge: one opaque red
      // pixel among four gives red 255 and alpha 64. The floor of 1 covers a wholly clear block.
      const Vec4 mean(Vec3(sum) * 255.f / std::max(sum.a, 1.f), sum.a / static_cast<float>(factor * factor));
      for (int i = 0; i < 4; ++i)
        small.rgba.push_back(static_cast<std::uint8_t>(std::min(mean[i] + 0.5f, 255.f)));
    }
  }
  return small;
}

}  // namespace

DrawStats Studio::Shoot(const JsonValue& description) {
  const int factor = description.Get("supersample", 1);
  const IVec2 size = IVec2(description.Get("size", Vec2(1280, 720))) * factor;
  // The limit holds after supersampling: a width of 1280 passes at 4 but not at 8. Two negatives
  // would multiply to a valid size, so the factor has its own test.
  if (factor < 1 || size != glm::clamp(size, 1, kLargestSide))
    description.Reject("asks for an impossible size");

  PictureScene scene(description);
  const bool transparent = description.Get("transparent", false);
  if (transparent) scene.GetCamera().backdrop = kBlack;
  DrawStats stats;
  Pixels pixels = Draw(size, stats);
  if (transparent) {
    scene.GetCamera().backdrop = kWhite;
    CutOut(pixels, Draw(size, stats));
  }
  if (!SavePng(Shrunk(pixels, factor), description.Get<std::string>("out"))) {
    description["out"].Reject("cannot be written");
  }
  return stats;
}

Pixels Studio::Draw(IVec2 size, DrawStats& stats) {
  if (!host_ || host_->ScreenSize() != size) {
    // The old renderer goes before the host it was made under, and the new one waits for
    // PrepareGraphics.
    renderer_.reset();
    host_.emplace(size).PrepareGraphics();
    renderer_.emplace();
  }
  // A transparent picture thus reports its second draw alone, not the sum of both.
  stats = {};
  renderer_->Draw(size, stats);
  return ReadPixels(size);
}

}  // namespace pellumar
