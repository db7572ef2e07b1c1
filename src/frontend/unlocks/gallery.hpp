// Opens the buttons of a gallery from its flags. Nothing in the game sets them yet, so no page has one.
#pragma once

#include <array>

#include "platform/ui/widgets.hpp"

namespace pellumar {

class OpenedCharScript : public Component {
 public:
  static constexpr int kEntries = 26;
  static inline std::array<bool, kEntries> OpenChar{};

  std::array<Button*, kEntries> galeryButton{};

  void checkOpenedOnLoad() {
    for (int entry = 0; entry < kEntries; ++entry) {
      if (OpenChar[entry]) galeryButton[entry]->interactable = true;
    }
  }

 private:
  void OnEnable() override { checkOpenedOnLoad(); }
};

}  // namespace pellumar
