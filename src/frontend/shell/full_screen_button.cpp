#include "frontend/shell/full_screen_button.hpp"

#include "localisation/ui_utils/screen_size.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {

Sequence FullScreenButtonScript::ConformSize() {
  co_await Until{[] { return ScreenSizeManagers::GateSizeAcquired; }};
  co_await EndOfFrame{};
  Owner().Get<UiRect>().size = {ScreenSizeManagers::XX, ScreenSizeManagers::YY + 300};
  ++_ensure_test;
  co_await EndOfFrame{};
  if (_ensure_test >= 3) Remove();
}

}  // namespace pellumar
