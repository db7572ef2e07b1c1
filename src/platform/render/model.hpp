// Models and clips, as loaded from glTF. Loading needs no graphics.
#pragma once

#include <string>
#include <string_view>

#include "platform/animation/clip.hpp"

namespace pellumar {

struct Model;

// For example "stages/city.glb".
const Model& LoadModel(std::string_view assetPath);
const ClipLibrary& LoadClips(std::string_view assetPath);

// From the bytes of a file. Damaged ones end the program with a line that gives the name.
Model ReadModel(std::string fileName, std::string_view bytes);
ClipLibrary ReadClips(std::string fileName, std::string_view bytes);

}  // namespace pellumar
