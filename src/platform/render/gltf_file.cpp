/*
 * Parses a binary glTF from memory, then lays its nodes out as a rig. Reading goes from an
 * accessor to its buffer view and on to the buffer; each reference passes through At and each
 * range through Require, which ends in Fatal. Components of the supported types all come out as
 * floats, so that callers deal with one kind of value.
 */
#include "platform/render/gltf_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "platform/core/log.hpp"

namespace pellumar {
namespace {

template <class Component>
float ReadComponent(const char* bytes, bool normalised) {
  Component value;
  // Copied, since the bytes may not be aligned for the type.
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  if (!normalised) return number;
  // Signed types reach one step further below zero: a byte of -128 gives about -1.008, which
  // becomes -1, while 127 gives 1.
  return std::max(number / static_cast<float>(std::numeric_limits<Component>::max()), -1.f);
}

using ComponentReader = float (*)(const char*, bool);

ComponentReader ReaderOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadComponent<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadComponent<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadComponent<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadComponent<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadComponent<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadComponent<float>;
    default:
      return nullptr;
  }
}

Pose PoseOf(const tinygltf::Node& node) {
  Pose pose;
  if (node.matrix.size() == 16) {
    const Mat4 matrix = glm::make_mat4(node.matrix.data());
    pose.position = matrix[3];
    glm::mat3 axes(matrix);
    // Stores each axis's length as the scale and divides the axis by it, since quat_cast needs
    // unit axes: (0, 2, 0) gives scale 2 and leaves (0, 1, 0).
    for (int axis = 0; axis < 3; ++axis) axes[axis] /= pose.scale[axis] = glm::length(axes[axis]);
    pose.rotation = glm::quat_cast(axes);
  }
  if (node.translation.size() == 3) pose.position = glm::make_vec3(node.translation.data());
  if (node.scale.size() == 3) pose.scale = glm::make_vec3(node.scale.data());
  if (node.rotation.size() == 4) {
    const Vec4 rotation = glm::make_vec4(node.rotation.data());
    // glTF puts w last; the quaternion's constructor takes it first.
    pose.rotation = Quat(rotation.w, rotation.x, rotation.y, rotation.z);
  }
  return pose;
}

}  // namespace

GltfFile::GltfFile(std::string name, std::string_view bytes) : name_(std::move(name)) {
  tinygltf::TinyGLTF parser;
  // Pictures stay packed until something draws them.
  parser.SetImageLoader([](auto...) { return true; }, nullptr);
  std::string error;
  std::string warning;
  const bool parsed = parser.LoadBinaryFromMemory(
      &document_, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  Require(parsed, error.substr(0, error.find('\n')));

  std::vector<int> parentCounts(document_.nodes.size());
  for (const tinygltf::Node& node : document_.nodes) {
    for (const int child : node.children) {
      // At checks the child's number, so the next line can index directly. With one parent at
      // most, AddToRig meets no node twice and its recursion ends.
      Require(At(parentCounts, child) == 0, "a node has two parents");
      ++parentCounts[child];
    }
  }
  rigIndices_.resize(parentCounts.size());
  for (std::size_t node = 0; node < parentCounts.size(); ++node) {
    if (parentCounts[node] == 0) AddToRig(static_cast<int>(node), -1);
  }
  // Nodes in a ring all have a parent, so no root leads to them. If 0 and 1 are each other's
  // children, the rig stays empty against 2 nodes.
  Require(rig_.size() == rigIndices_.size(), "a node is its own ancestor");
}

// Goes depth first, which puts a parent before its children. `parent` is a place in the rig, not
// in the document, and -1 for a root.
void GltfFile::AddToRig(int node, int parent) {
  const tinygltf::Node& source = document_.nodes[node];
  rigIndices_[node] = static_cast<int>(rig_.size());
  rig_.push_back({source.name, parent, PoseOf(source)});
  for (const int child : source.children) AddToRig(child, rigIndices_[node]);
}

void GltfFile::Require(bool holds, std::string_view complaint) const {
  if (!holds) Fatal("{} is damaged: {}", name_, complaint);
}

std::string_view GltfFile::Bytes(int bufferView) const {
  const tinygltf::BufferView& view = At(document_.bufferViews, bufferView);
  const std::vector<unsigned char>& buffer = At(document_.buffers, view.buffer).data;
  // Subtracting after the first test, rather than adding offset and length, keeps huge values from
  // wrapping round.
  Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "a view runs past the end of the data");
  return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<Vec4> GltfFile::Read(int accessor) const {
  const tinygltf::Accessor& source = At(document_.accessors, accessor);
  const ComponentReader read = ReaderOf(source.componentType);
  Require(read != nullptr && !source.sparse.isSparse, "an accessor is of an unsupported kind");

  const std::string_view bytes = Bytes(source.bufferView);
  const std::size_t components = tinygltf::GetNumComponentsInType(source.type);
  const std::size_t componentSize = tinygltf::GetComponentSizeInBytes(source.componentType);
  const std::size_t elementSize = components * componentSize;
  // A stride of zero means that the elements are packed.
  const std::size_t stride = std::max(document_.bufferViews[source.bufferView].byteStride, elementSize);
  // The count is bounded first, so that count - 1 cannot wrap. The last element needs no padding:
  // 3 elements of 12 bytes at a stride of 16 take 44 bytes.
  Require(source.count > 0 && source.count <= bytes.size() && source.byteOffset <= bytes.size() &&
              source.byteOffset + (source.count - 1) * stride + elementSize <= bytes.size(),
          "an accessor runs past the end of its view");

  // Three components take one Vec4, the 16 of a matrix take four.
  const std::size_t columns = (components + 3) / 4;
  std::vector<Vec4> values(source.count * columns, Vec4(0, 0, 0, 1));
  bool finite = true;
  for (std::size_t element = 0; element < source.count; ++element) {
    const char* first = bytes.data() + source.byteOffset + element * stride;
    for (std::size_t i = 0; i < components; ++i) {
      const float value = read(first + i * componentSize, source.normalized);
      finite &= std::isfinite(value);
      values[element * columns + i / 4][static_cast<int>(i % 4)] = value;
    }
  }
  Require(finite, "a number is not finite");
  return values;
}

}  // namespace pellumar
