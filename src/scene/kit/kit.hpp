// The widget kit, with which the screens are written. Each `Add...` gives its parent a new last child, so
// what is added later lies on top, and returns what a screen will want to bind. `Owner()` of a component is
// its object: hide that, or add children to it.
//
//   Object& page = AddHiddenGroup(layer, "Pause");
//   Object& panel = AddPanel(page, Centred({900, 600}));
//   AddLabel(panel, kPausedCaption, type::kHeading, At(anchor::kTop, {0, -40}, {800, 100}));
//   AddButton(panel, "Resume", TextKey::UIS0004, look::kPrimary, At(anchor::kBottom, {0, 50}, kButtonSize),
//             [&pause] { pause.Resume(); }, icon::kPlay);
#pragma once

#include "scene/kit/basics.hpp"
#include "scene/kit/buttons.hpp"
#include "scene/kit/gauges.hpp"
#include "scene/kit/panels.hpp"
#include "scene/kit/slide_in.hpp"
