/*
 * Reads the designs of effects from JSON and rejects values that the rest of the effect code could
 * not work with. A design is built layer by layer, and its length is that of the layer that can
 * last longest. LoadEffectDesign returns a reference which Effect keeps, so a design has to
 * outlive the effects that play it.
 */
#include "platform/render/effect_design.hpp"

#include <array>
#include <limits>

#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"
#include "platform/core/log.hpp"
#include "platform/core/png.hpp"

namespace pellumar {
namespace {

// Even a full layer of domes, the shape with the most vertices, fits the limit of the effect mesh:
// 200 grids of 25 * 7 vertices make 35,000 of 65,535.
constexpr int kMostParticles = 200;
// Must keep the order of EffectLayer::Shape, because ReadShape casts the place in this list:
// "ring", at place 2, becomes Shape::Ring.
constexpr std::array<std::string_view, 5> kShapeNames{"billboard", "streak", "ring", "beam", "dome"};

EffectLayer::Shape ReadShape(const JsonValue& data) {
  const auto found = std::find(kShapeNames.begin(), kShapeNames.end(), data.As<std::string>());
  if (found == kShapeNames.end()) data.Reject("is not a known shape");
  return static_cast<EffectLayer::Shape>(found - kShapeNames.begin());
}

// A missing key gives a curve with a single value, which stays constant over the whole life. An
// empty list is rejected because Curve::At reads a key in any case, and subtracts one from their
// number.
template <class T>
Curve<T> ReadCurve(const JsonValue& layer, std::string_view key, T fallback) {
  if (!layer.Has(key)) return {{fallback}};
  Curve<T> curve;
  for (const JsonValue& item : layer[key].Items()) curve.keys.push_back(item.As<T>());
  if (curve.keys.empty()) layer[key].Reject("must not be empty");
  return curve;
}

EffectLayer ReadLayer(const JsonValue& data) {
  // Shared by all layers and loaded when the first is read. It maps a sprite's name to its
  // rectangle on the sheet.
  static const JsonValue sprites = JsonValue::Load("effects/sprites.json");
  const EffectLayer layer{
      .shape = ReadShape(data["shape"]),
      .sprite = sprites.Get<Vec4>(data.Get<std::string>("sprite")),
      .count = data.Get("count", 1),
      .loop = data.Get("loop", false),
      .delay = data.Get("delay", Vec2(0)),
      .life = data.Get<Vec2>("life"),
      .position = data.Get("position", Vec3(0)),
      .box = data.Get("box", Vec3(0)),
      .aim = data.Get("aim", Vec3(0)),
      .scatter = data.Get("scatter", Vec3(1)),
      .distance = data.Get("distance", Vec2(0)),
      .speed = data.Get("speed", Vec2(0)),
      .drag = data.Get("drag", 0.f),
      .acceleration = data.Get("acceleration", Vec3(0)),
      .size = ReadCurve(data, "size", 1.f),
      .scale = data.Get("scale", Vec2(1)),
      .stretch = data.Get("stretch", 1.f),
      .axis = data.Get("axis", Vec3(0)),
      .angle = data.Get("angle", Vec2(0)),
      .spin = data.Get("spin", Vec2(0)),
      .growth = data.Get("growth", 0.f),
      .advance = data.Get("advance", 0.f),
      .colour = ReadCurve(data, "colour", Vec3(1)),
      .core = ReadCurve(data, "core", Vec3(1)),
      .tinting = data.Get("tinting", Vec2(0)),
      .opacity = ReadCurve(data, "opacity", 1.f),
      .erosion = ReadCurve(data, "erosion", 0.f),
      .softness = data.Get("softness", 0.f),
      .cover = data.Get("cover", 1.f),
  };
  if (layer.count < 1 || layer.count > kMostParticles) {
    data["count"].Reject(fmt::format("must be 1 to {}", kMostParticles));
  }
  // Equal ends are a valid range, so that all particles can live equally long.
  if (layer.life.x <= 0 || layer.life.y < layer.life.x) data["life"].Reject("must be a range above zero");
  return layer;
}

EffectDesign ReadDesign(const JsonValue& data) {
  EffectDesign design;
  design.sheet = &LoadPng("effects/sprites.png");
  for (const JsonValue& item : data["layers"].Items()) {
    const EffectLayer& layer = design.layers.emplace_back(ReadLayer(item));
    // The last particle may be born at the end of the delay and live the longest life: delays up
    // to 0.5 and lives up to 2 end at 2.5. Infinity keeps Effect::Update from ever hiding a
    // looping effect.
    const float end = layer.loop ? std::numeric_limits<float>::infinity() : layer.delay.y + layer.life.y;
    design.length = std::max(design.length, end);
  }
  return design;
}

}  // namespace

const EffectDesign& LoadEffectDesign(std::string_view name) {
  return LoadOnce<EffectDesign>(
      name, [&] { return ReadDesign(JsonValue::Load(fmt::format("effects/{}.json", name))); });
}

}  // namespace pellumar
