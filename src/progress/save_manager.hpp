// The save manager: it keeps the record's unlock bits, and stores and restores the record.
#pragma once

#include "progress/unlock_flags.hpp"

namespace pellumar {

class ShardWallet;

class SavingUtilities : public Component {
 public:
  static inline bool isCloudDataLoaded = false;

  TovraneSave* _tovrane_save = nullptr;
  ShardWallet* _gamecore = nullptr;

  // Only the low five bits of an index count. These change the record and store nothing.
  void Unlock(UnlockBit bit);
  bool Owned(UnlockBit bit) const;
  // Turns the record's masks back into unlock flags; the saved data then counts as loaded.
  Sequence OpeningUnlockedChar();

  void SaveData();
};

}  // namespace pellumar
