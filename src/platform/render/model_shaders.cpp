/*
 * Builds the model shaders from one pair of sources and feeds them their uniforms. SetShot fills a
 * uniform block with the camera, lights and haze that all programs share, so it has to run before
 * the first Use of a frame. Use then picks the program for a set of feature bits, compiling it on
 * first demand, and sets the values of a single draw call.
 */
#include "platform/render/model_shaders.hpp"

#include <array>
#include <string>

#include "platform/render/model_data.hpp"

namespace pellumar {
namespace {

// In the order of the bits of `ShaderFeature`.
constexpr std::array kFeatureNames{"SKINNED", "LIT",      "TEXTURED", "HAZY",
                                   "BLENDED", "ADDITIVE", "INK",      "SHADOW"};

constexpr float kThinnestLine = 1.8f;  // in pixels; a thinner one breaks up

// Copied byte for byte into the `Shot` block of kCommonSource, so both must list the same members
// in the same order. With nothing but mat4 and vec4, std140 adds no padding; a lone float or vec3
// could shift what follows it.
struct ShotBlock {
  Mat4 viewProjection;
  Vec4 eye, toSun, toKeyLight, toRimLight, light, shade, rim, haze, hazeRamp;
  Vec4 lens;  // the height of the view at a distance of 1, and the thinnest line as a share of the screen
};

constexpr const char* kCommonSource = R"(
layout(std140) uniform Shot {
  mat4 viewProjection;
  vec4 eye, toSun, toKeyLight, toRimLight, light, shade, rim, haze, hazeRamp, lens;
};
)";

// Each column of a skin matrix holds a row of the joint's matrix, which is why the vector stands
// on the left of the product. A direction has a w of 0, so joints turn it without moving it. For
// ink, an outline of 0.02 where the view is 6 units high gives 6 * 0.02 * 1.15 / 6 = 0.023 units;
// beyond a height of about 9.6 the clamp holds the line at a fixed share of the screen instead.
// For shadows, a point 2 units above the ground with a toSun.x of 0.5 slides 0.7 away from the
// sun.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 vertexColour;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
uniform mat4 world;
uniform vec4 colour;
uniform vec2 textureOffset;
uniform float outline;
uniform mat3x4 skinRows[MOST_JOINTS];
centroid out vec4 paint;
out vec2 texel;
out vec3 facing;
out vec3 toEye;

void main() {
  vec3 point = position;
  vec3 direction = normal;
#if SKINNED
  ivec4 joint = ivec4(joints);
  mat3x4 skin = skinRows[joint.x] * weights.x + skinRows[joint.y] * weights.y +
                skinRows[joint.z] * weights.z + skinRows[joint.w] * weights.w;
  point = vec4(point, 1.0) * skin;
  direction = vec4(direction, 0.0) * skin;
#endif
  point = (world * vec4(point, 1.0)).xyz;
  facing = mat3(world) * direction;
  toEye = eye.xyz - point;
  texel = uv + textureOffset;
  paint = vertexColour * colour;

#if INK
  // The hull swells across the line of sight. The line thins only a little with distance, and it is pushed
  // back so that it shows at silhouettes but does not break through creases.
  float range = length(toEye);
  vec3 sight = toEye / range;
  float unitsPerScreen = range * lens.x;
  float width = unitsPerScreen * max(outline * clamp(1.15 / unitsPerScreen, 0.12, 0.24), lens.y);
  vec3 outward = facing * inversesqrt(dot(facing, facing) + 1e-6);
  vec3 across = outward - sight * dot(outward, sight);
  point += (across / max(length(across), 0.45) - sight * 2.2) * width;
  paint = vec4(paint.rgb * paint.rgb * 0.13 + vec3(0.025, 0.02, 0.06), 0.0);
#elif SHADOW
  // Shadows are shorter than they would be, which keeps them under the feet.
  float ground = world[3].y + 0.016;
  point.xz -= toSun.xz * max(point.y - ground, 0.0) * 0.7;
  point.y = ground;
#endif
  gl_Position = viewProjection * vec4(point, 1.0);
}
)";

// The alpha that is written says how much the pixel blooms.
constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform vec4 emission;
centroid in vec4 paint;
in vec2 texel;
in vec3 facing;
in vec3 toEye;
out vec4 result;

// A step one pixel wide.
float Above(float edge, float value) {
  return clamp((value - edge) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0);
}

vec3 CelShade(vec3 base, vec3 normal, vec3 sight) {
  float key = dot(normal, toKeyLight.xyz);
  float lit = Above(0.34, key);
  // Shade is more saturated than light, and deepest where a surface turns to the ground.
  vec3 shaded = base * mix(shade.rgb, shade.rgb * (0.55 + 0.45 * base), 0.6) * (0.96 + 0.12 * normal.y);
  shaded *= 0.82 + 0.18 * Above(-0.3, key);
  vec3 tone = mix(shaded, base * light.rgb * (0.86 + 0.2 * key), lit);

  float gleam = Above(0.972, dot(normal, normalize(toKeyLight.xyz + sight)));
  tone += (1.0 - tone) * (0.1 + 0.36 * base) * gleam;

  float grazing = 1.0 - abs(dot(normal, sight));
  float edge = Above(0.33, grazing * clamp(dot(normal, toRimLight.xyz) + 0.1, 0.0, 0.8));
  return mix(tone, rim.rgb * (0.55 + 0.75 * base), edge * 0.7);
}

void main() {
#if INK
  result = paint;
#elif SHADOW
  result = vec4(shade.rgb * 0.86, 1.0);
#else
  vec4 base = paint;
#if TEXTURED
  // The bias keeps the ground sharp at the low angles from which it is seen.
  base *= texture(picture, texel, -0.75);
#endif
  vec3 tone = base.rgb;
  float glow = BLENDED == 1 ? 0.0 : 1.0 - base.a;
  float range = length(toEye);

#if LIT
  vec3 normal = normalize(gl_FrontFacing ? facing : -facing);
  vec3 sight = toEye / range;
  tone = mix(CelShade(tone, normal, sight), tone, glow);
  // A lamp is hottest where it faces the eye.
  float heat = max(dot(normal, sight), 0.0);
  heat *= heat;
  tone = mix(tone, mix(emission.rgb, vec3(1.0), heat * heat * 0.45), emission.a);
  glow = max(glow, emission.a);
#endif

#if HAZY
  float haziness = clamp(range * hazeRamp.x + hazeRamp.y, 0.0, 1.0);
  haziness *= 2.0 - haziness;
  tone = mix(tone, ADDITIVE == 1 ? vec3(0.0) : haze.rgb, haziness);
  glow *= 1.0 - haziness;
#endif
  result = BLENDED == 1 ? vec4(tone * base.a, ADDITIVE == 1 ? 0.0 : base.a) : vec4(tone, glow);
#endif
}
)";

// Each name is defined as 0 or 1, never left out, because the sources use them in plain
// expressions such as `BLENDED == 1` as well as in `#if`. Both stages get the same text, which
// keeps their declarations of the shared block alike.
std::string Preamble(unsigned features) {
  std::string text = fmt::format("#define MOST_JOINTS {}\n", kMostJoints);
  for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    // The shift binds before the mask: features of 5 give 1 for SKINNED and TEXTURED and 0 for the
    // rest.
    text += fmt::format("#define {} {}\n", kFeatureNames[bit], features >> bit & 1);
  }
  return text + kCommonSource;
}

}  // namespace

// The shot's block needs no binding: every block starts out at index 0.
ModelShaders::Program::Program(unsigned features)
    : gl(Preamble(features) + kVertexSource, Preamble(features) + kFragmentSource),
      world(gl.Uniform("world")),
      colour(gl.Uniform("colour")),
      emission(gl.Uniform("emission")),
      textureOffset(gl.Uniform("textureOffset")),
      outline(gl.Uniform("outline")),
      skinRows(gl.Uniform("skinRows")) {}

void ModelShaders::SetShot(const Shot& shot) {
  // The key light is lower than the sun, to model upright bodies, and leans towards the camera, so that no
  // camera finds a fighter all in shade. The rim light comes from the other side.
  const Vec3 right = shot.camera[0];
  // The camera's third column points backwards, from the scene to the viewer, so adding it leans
  // the light that way.
  const Vec3 toKeyLight = glm::normalize(shot.toSun * Vec3(1.3f, 0.85f, 1) + Vec3(shot.camera[2]) * 0.5f);
  // A key light from the right gives a positive product and puts the rim light on the left. At
  // exactly 0 it comes from the right.
  const Vec3 toRimLight =
      glm::normalize(right * (glm::dot(toKeyLight, right) > 0 ? -1.f : 1.f) + kUp * 0.35f);
  const Sky& sky = shot.sky;
  // Must not be 0, as it divides below; ReadSky refuses an end that is not beyond the start. A
  // haze from 100 to 300 gives a ramp of 0.005 and -0.5, so a range of 200 yields 0.5, which the
  // shader eases to 0.75.
  const float hazeDepth = sky.hazeEnd - sky.hazeStart;
  // The second element of the projection's diagonal is the cotangent of half the vertical angle.
  // At 40 degrees it is about 2.75, which makes the view 0.73 units high at a distance of 1.
  const ShotBlock block{shot.viewProjection,
                        {shot.Eye(), 1},
                        {shot.toSun, 0},
                        {toKeyLight, 0},
                        {toRimLight, 0},
                        {sky.light, 1},
                        {sky.shade, 1},
                        {sky.rim, 1},
                        {sky.haze, 1},
                        {1 / hazeDepth, -sky.hazeStart / hazeDepth, 0, 0},
                        {2 / shot.projection[1][1], kThinnestLine / static_cast<float>(shot.screen.y), 0, 0}};
  // This also binds the buffer to the general target, which is the one that glBufferData fills.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, shotBlock_);
  // A new store for each shot spares the driver from waiting for draws that still read the old
  // one.
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void ModelShaders::Use(unsigned features, const DrawUniforms& uniforms) {
  // The first argument is the key, the second goes to the constructor, which runs only if the key
  // is missing. The reference stays good because map nodes do not move.
  const Program& program = programs_.try_emplace(features, features).first->second;
  // The glUniform calls below act on the program in use, so this has to come first.
  program.gl.Use();
  glUniformMatrix4fv(program.world, 1, GL_FALSE, &uniforms.world[0].x);
  glUniform4fv(program.colour, 1, &uniforms.colour.r);
  glUniform4fv(program.emission, 1, &uniforms.emission.r);
  glUniform2fv(program.textureOffset, 1, &uniforms.textureOffset.x);
  glUniform1f(program.outline, uniforms.outline);
  if (features & kSkinned) {
    glUniformMatrix3x4fv(program.skinRows, static_cast<GLsizei>(uniforms.skinRows.size()), GL_FALSE,
                         &uniforms.skinRows[0][0].x);
  }
}

}  // namespace pellumar
