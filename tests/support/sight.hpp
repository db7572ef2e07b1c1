// What a player sees of the interface at a spot on the screen: which picture is drawn there on top, and how
// much of what lies beneath it hides.
#pragma once

#include <vector>

#include "platform/ui/ui_elements.hpp"

namespace pellumar {

// From 0, where the element is not drawn or is clear, to 1, where nothing beneath it shows: its colour's
// alpha times its picture's at that spot, after slicing, filling and keeping its proportions. Labels and
// pictures that add light hide nothing. A pixel whose centre lies on the edge between two pictures that meet
// there, as the doors of the gate do, belongs to one of them, as on a screen.
float OpacityAt(const UiElement& element, Vec2 pixel);

// Whether `element` is part of what `object` draws: on it or on something that it holds.
bool IsPartOf(const UiElement& element, const Object& object);

// The topmost picture drawn over `elements[below]` there, leaving out what `owner` draws, that hides at least
// half of what lies beneath it; null if there is none.
const UiElement* PictureOver(const std::vector<UiElement>& elements, std::size_t below, const Object& owner,
                             Vec2 pixel);

}  // namespace pellumar
