// Checked reading of a binary glTF file: whatever is wrong in it ends the start with the file's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.hpp"
#include "platform/render/gltf_library.hpp"

namespace pellumar {

class GltfFile {
 public:
  GltfFile(std::string name, std::string_view bytes);

  const std::string& Name() const { return name_; }
  const tinygltf::Model& Document() const { return document_; }
  void Require(bool holds, std::string_view complaint) const;

  // Follows one of the document's references.
  template <class T>
  const T& At(const std::vector<T>& list, int index) const {
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "it refers to a part that it lacks");
    return list[index];
  }

  std::string_view Bytes(int bufferView) const;
  // The elements of an accessor, of any component type. One with fewer than four components is filled up
  // from (0, 0, 0, 1); a matrix gives its four columns.
  std::vector<Vec4> Read(int accessor) const;

  // The nodes with parents before their children, and the place of each of the document's among them.
  const std::vector<RigNode>& Rig() const { return rig_; }
  int RigIndex(int node) const { return At(rigIndices_, node); }

 private:
  void AddToRig(int node, int parent);

  std::string name_;
  tinygltf::Model document_;
  std::vector<RigNode> rig_;
  std::vector<int> rigIndices_;
};

}  // namespace pellumar
