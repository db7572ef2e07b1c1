// Models and clips, as loaded from glTF.
#pragma once

#include <string_view>

#include "platform/animation/clip.hpp"

namespace pellumar {

struct Model;

// For example "stages/city.glb".
const Model& LoadModel(std::string_view assetPath);
const ClipLibrary& LoadClips(std::string_view assetPath);

}  // namespace pellumar
