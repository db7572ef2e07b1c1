// What the player has opened, as the menus read it, and how that maps to the bits of the save record.
#pragma once

#include <array>
#include <vector>

#include "progress/mission_key.hpp"
#include "progress/save_record.hpp"

namespace pellumar {

// Flags are only ever set. What needs no unlocking reads as open from the start.
struct UnlockFlags {
  UnlockFlags();

  std::array<bool, kCharacterCount> characters{};
  std::array<bool, MissionKey::kCount> missions{};
  std::array<bool, CharacterCode::kCount> forms{};
  std::array<std::array<bool, 4>, 2> specials{};  // by team; restored, but no menu offers them

  bool operator==(const UnlockFlags&) const = default;
};

struct PlayerProgressScript {
  static inline int firstTime = 1;
  static inline int _rewarded_Spin_Number = 0;  // shards that this battle pays whatever its result
  static inline int _current_Spin_Reward = 0;   // and those that a win adds
  static inline UnlockFlags opened;

  // On the versus page.
  static bool& Player_Opened(int character) { return opened.characters[character - 1]; }
  static bool& Var_opened(CharacterCode code) { return opened.forms[code.Index()]; }
  // On the collection page.
  static bool& Mission_opened(MissionKey key) { return opened.missions[key.Index()]; }
};

struct UnlockBit {
  UnlockMask mask;
  int index;

  bool operator==(const UnlockBit&) const = default;
};

// The bits that winning a mission stores.
std::vector<UnlockBit> BitsOpenedBy(MissionKey won);

// The bit that a payment stores for a locked form, or for a locked character when given its first form.
UnlockBit BitThatOpens(CharacterCode lock);

// Sets the flags that a bit stands for, whether it was just won or is being restored.
void OpenFlagsOf(UnlockBit bit);

}  // namespace pellumar
