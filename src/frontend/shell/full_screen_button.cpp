/*
 * Anchors the rectangle to opposite corners, so that its extent follows the canvas and `size` is
 * only what is added to it.
 */
#include "frontend/shell/full_screen_button.hpp"

#include "platform/ui/canvas.hpp"

namespace pellumar {

void FullScreenButtonScript::OnCreate() {
  UiRect& rect = Owner().Get<UiRect>();
  rect.anchorMin = anchor::kBottomLeft;
  rect.anchorMax = anchor::kTopRight;
  rect.size = {0, 300};
}

}  // namespace pellumar
