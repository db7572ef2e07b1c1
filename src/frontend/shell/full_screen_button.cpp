#include "frontend/shell/full_screen_button.hpp"

#include "platform/ui/canvas.hpp"

namespace pellumar {

void FullScreenButtonScript::FitTo(Vec2 canvas) { Owner().Get<UiRect>().size = {canvas.x, canvas.y + 300}; }

}  // namespace pellumar
