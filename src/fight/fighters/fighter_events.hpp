// The vocabulary of the fighters' clips: what each animation event does.
#pragma once

#include "platform/scene/object.hpp"

namespace pellumar {

// Gives the fighter's animator a receiver for every event. The fighter's components must all be there.
void BindAnimationEvents(Object& fighter);

}  // namespace pellumar
