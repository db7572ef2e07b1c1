/*
 * Turns a binary glTF file into a Model of plain data. GltfFile checks the document's structure,
 * then pictures, surfaces and joints are read before the nodes, because primitives are checked
 * against the surfaces and their vertices against the number of joints. Pictures and surfaces keep
 * the document's order, so its numbers serve as indices into the model's lists.
 */
#include "platform/render/model.hpp"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/gltf_file.hpp"
#include "platform/render/model_data.hpp"

namespace pellumar {
namespace {

float NumberOf(const tinygltf::Value& value) { return static_cast<float>(value.GetNumberAsDouble()); }

// The options that glTF has no words for are in a material's "extras".
void ReadExtras(const tinygltf::Value& extras, Surface& surface) {
  if (extras.Has("outline")) surface.outline = NumberOf(extras.Get("outline"));
  if (extras.Has("haze")) surface.hazy = extras.Get("haze").Get<bool>();
  if (extras.Has("additive") && extras.Get("additive").Get<bool>()) {
    surface.blending = Surface::Blending::Additive;
  }
  if (extras.Has("scroll") && extras.Get("scroll").ArrayLen() == 2) {
    const tinygltf::Value& speed = extras.Get("scroll");
    surface.material.SetVector(kScrollProperty, {NumberOf(speed.Get(0)), NumberOf(speed.Get(1)), 0, 0});
  }
}

Surface ReadSurface(const GltfFile& file, const tinygltf::Material& source) {
  const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
  Surface surface;
  surface.material.name = source.name;
  if (base.baseColorFactor.size() == 4) surface.material.colour = glm::make_vec4(base.baseColorFactor.data());
  if (source.emissiveFactor.size() == 3) {
    surface.material.SetColour(kEmissionProperty, Colour(glm::make_vec3(source.emissiveFactor.data()), 1));
  }
  if (base.baseColorTexture.index >= 0) {
    surface.texture = file.At(file.Document().textures, base.baseColorTexture.index).source;
    // Called only for its check, so that the number is good for the model's textures, which follow
    // the images one for one.
    file.At(file.Document().images, surface.texture);
  }
  if (source.alphaMode == "BLEND") surface.blending = Surface::Blending::Alpha;
  surface.lit = source.extensions.count("KHR_materials_unlit") == 0;
  surface.doubleSided = source.doubleSided;
  // Comes after alphaMode, so that an additive extra replaces alpha blending.
  ReadExtras(source.extras, surface);
  return surface;
}

std::vector<Joint> ReadJoints(const GltfFile& file, const tinygltf::Skin& skin) {
  const std::vector<Vec4> columns = file.Read(skin.inverseBindMatrices);
  file.Require(skin.joints.size() <= kMostJoints, "its skin has too many joints");
  // Read gives four columns for each matrix, so 3 joints need 12.
  file.Require(columns.size() == skin.joints.size() * 4, "its joints and their matrices differ in number");
  std::vector<Joint> joints;
  for (const int node : skin.joints) {
    const Vec4* matrix = &columns[joints.size() * 4];
    joints.push_back(
        {file.At(file.Document().nodes, node).name, {matrix[0], matrix[1], matrix[2], matrix[3]}});
  }
  return joints;
}

// The conversion to bytes cuts off the fraction, so adding 0.5 rounds: 0.5 gives 127.5 + 0.5 =
// 128, and 1 gives 255.5, kept as 255.
glm::u8vec4 AsBytes(Vec4 fractions) { return glm::clamp(fractions, 0.f, 1.f) * 255.f + 0.5f; }

Mesh ReadMesh(const GltfFile& file, const tinygltf::Primitive& source, const Mat4& placement,
              float jointCount) {
  Mesh mesh;
  const auto readAttribute = [&](const char* name, auto store) {
    const auto attribute = source.attributes.find(name);
    // Without the attribute, the vertices keep their defaults.
    if (attribute == source.attributes.end()) return;
    const std::vector<Vec4> values = file.Read(attribute->second);
    // The first attribute sets the number of vertices and the rest must match it. POSITION goes
    // first, so an empty list after it means that it was missing.
    if (mesh.vertices.empty()) mesh.vertices.resize(values.size());
    file.Require(values.size() == mesh.vertices.size(), "a mesh's attributes differ in length");
    for (std::size_t i = 0; i < values.size(); ++i) store(mesh.vertices[i], values[i]);
  };
  // Keeps normals at right angles to their faces under uneven scaling: a scale of (2, 1, 1) turns
  // (1, 1, 0) into (0.5, 1, 0). SetNormal mends the length.
  const glm::mat3 turn = glm::inverseTranspose(glm::mat3(placement));
  // Read fills w with 1, so the placement's translation counts.
  readAttribute("POSITION", [&](Vertex& vertex, Vec4 value) { vertex.position = placement * value; });
  file.Require(!mesh.vertices.empty(), "a mesh has no positions");
  // Leaves 65533 as the highest index, which fits 16 bits and keeps clear of 0xffff, the mark for
  // primitive restart in WebGL 2.
  file.Require(mesh.vertices.size() < 0xffff, "a mesh has too many vertices");
  readAttribute("NORMAL", [&](Vertex& vertex, Vec4 value) { vertex.SetNormal(turn * Vec3(value)); });
  readAttribute("COLOR_0", [](Vertex& vertex, Vec4 value) { vertex.colour = AsBytes(value); });
  readAttribute("TEXCOORD_0", [](Vertex& vertex, Vec4 value) { vertex.uv = value; });
  readAttribute("WEIGHTS_0", [](Vertex& vertex, Vec4 value) { vertex.weights = AsBytes(value); });
  readAttribute("JOINTS_0", [&](Vertex& vertex, Vec4 value) {
    // Clamping changes nothing when all four joints are in range, even those of weight 0: of 20
    // joints, 19 passes and 20 does not.
    file.Require(value == glm::clamp(value, 0.f, jointCount - 1), "a vertex follows a joint that it lacks");
    vertex.joints = value;
  });

  const std::vector<Vec4> indices = file.Read(source.indices);
  file.Require(source.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0,
               "a mesh is not of triangles");
  mesh.indices.reserve(indices.size());
  for (const Vec4& index : indices) {
    // Tested as a float, before the cast to 16 bits, which cannot hold larger values.
    file.Require(index.x >= 0 && index.x < mesh.vertices.size(), "a triangle uses a vertex that it lacks");
    mesh.indices.push_back(static_cast<std::uint16_t>(index.x));
  }
  return mesh;
}

// Multiplies from the root down. `node` is a place in the rig, and a root's parent of -1 ends the
// recursion with the identity.
Mat4 RestMatrix(const std::vector<RigNode>& rig, int node) {
  return node < 0 ? Mat4(1) : RestMatrix(rig, rig[node].parent) * rig[node].rest.Matrix();
}

}  // namespace

Model ReadModel(std::string fileName, std::string_view bytes) {
  const GltfFile file(std::move(fileName), bytes);
  const tinygltf::Model& document = file.Document();
  Model model;
  model.name = file.Name();
  for (const tinygltf::Image& image : document.images) {
    model.textures.push_back(CheckedPng(file.Name(), std::string(file.Bytes(image.bufferView))));
  }
  for (const tinygltf::Material& material : document.materials) {
    model.surfaces.push_back(ReadSurface(file, material));
  }
  file.Require(document.skins.size() <= 1, "it has more than one skin");
  if (!document.skins.empty()) model.joints = ReadJoints(file, document.skins.front());

  for (int index = 0; index < static_cast<int>(document.nodes.size()); ++index) {
    const tinygltf::Node& node = document.nodes[index];
    if (node.mesh < 0) continue;
    const bool skinned = node.skin >= 0 && !model.joints.empty();
    // glTF places a skinned mesh by its joints and ignores its node. Other meshes get the node's
    // rest place worked into their vertices, so one shared by two nodes is read twice.
    const Mat4 placement = skinned ? Mat4(1) : RestMatrix(file.Rig(), file.RigIndex(index));
    for (const tinygltf::Primitive& primitive : file.At(document.meshes, node.mesh).primitives) {
      // Only a check: a primitive without a material has -1 and is refused.
      file.At(model.surfaces, primitive.material);
      model.primitives.push_back(
          {ReadMesh(file, primitive, placement, static_cast<float>(model.joints.size())), primitive.material,
           skinned});
    }
  }
  return model;
}

const Model& LoadModel(std::string_view assetPath) {
  return LoadOnce<Model>(
      assetPath, [&] { return ReadModel(fmt::format("assets/{}", assetPath), ReadAsset(assetPath)); });
}

}  // namespace pellumar
