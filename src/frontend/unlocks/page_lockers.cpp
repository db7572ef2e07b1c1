#include "frontend/unlocks/page_lockers.hpp"

#include "progress/unlock_flags.hpp"

namespace pellumar {

Sequence CollectionPageLocker::CollectionMissionCoroutines() {
  co_await EndOfFrame{};
  for (int index = 0; index < MissionKey::kCount; ++index) {
    if (PlayerProgressScript::Mission_opened(MissionKey::AtIndex(index))) _mission[index].SetOpen(true);
  }
}

// The characters are set at once, so that no open one flashes its lock; the forms follow over three frames.
Sequence VSPageLocker::CheckBaseChar() {
  for (int character = 1; character <= kCharacterCount; ++character) {
    _Hero_Button[character - 1].SetOpen(PlayerProgressScript::Player_Opened(character));
  }
  co_await EndOfFrame{};
  for (int index = 0; index < CharacterCode::kCount; ++index) {
    const CharacterCode form = CharacterCode::AtIndex(index);
    if (index == 0 || form == CharacterCode{4, 3} || form == CharacterCode{9, 1}) co_await EndOfFrame{};
    if (!PlayerProgressScript::Var_opened(form)) continue;
    for (const Side side : kSides) _Button_onPlayer[side][index].SetOpen(true);
  }
}

}  // namespace pellumar
