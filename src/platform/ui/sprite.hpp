// A picture for the interface. It is decoded when it is first drawn.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/png.hpp"

namespace pellumar {

using Sprite = Png;

// `LoadSprite("ui/panel")` is assets/ui/panel.png.
inline const Sprite* LoadSprite(std::string_view name) { return &LoadPng(std::string(name) + ".png"); }

}  // namespace pellumar
