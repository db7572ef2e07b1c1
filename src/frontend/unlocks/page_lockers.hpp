// Open a page's buttons from the unlock flags, each time that they are enabled.
#pragma once

#include <array>

#include "fight/side.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/mission_key.hpp"

namespace pellumar {

// A button, and the marker that lies over it while it is locked.
struct LockedButton {
  Button* button = nullptr;
  Object* lock = nullptr;

  void SetOpen(bool open) const {
    button->interactable = open;
    lock->SetShown(!open);
  }
};

class CollectionPageLocker : public Component {
 public:
  std::array<LockedButton, MissionKey::kCount> _mission{};  // by `MissionKey::Index`

 private:
  void OnEnable() override { Run(CollectionMissionCoroutines()); }
  Sequence CollectionMissionCoroutines();
};

class VSPageLocker : public Component {
 public:
  std::array<LockedButton, kCharacterCount> _Hero_Button{};
  PerSide<std::array<LockedButton, CharacterCode::kCount>> _Button_onPlayer{};  // by `CharacterCode::Index`
  Object* _lockedWithProgress = nullptr;
  Object* _lockedUntilUpdate = nullptr;

  void ProgressToUnlock() { _lockedWithProgress->Show(); }
  void SoonUpdatedKey() { _lockedUntilUpdate->Show(); }
  // Also for when a lock is opened while the page is up.
  void CheckLocks() { Run(CheckBaseChar()); }

 private:
  void OnEnable() override { CheckLocks(); }
  Sequence CheckBaseChar();
};

}  // namespace pellumar
