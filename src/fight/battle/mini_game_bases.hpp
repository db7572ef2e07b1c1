// The fields of the mini-games that the battle itself writes. The mini-games derive from these.
#pragma once

namespace pellumar {

class ActionAnimationManager;
class GAMECORESCRIPT;

// Of `BeatEmScript`.
struct BeatEmLimits {
  static inline int MaximumAttackNumbers = 20;  // right presses that end a turn
  static inline int MAxComboNeeded = 8;         // right presses in a row that fill the combo gauge
  static inline float BeatEmTime = 80;          // seconds
  static inline int totalAttackAnimation = 0;   // hits that the hero has finished

  // Filled by `Register_BeatEm`.
  GAMECORESCRIPT* gamecore = nullptr;
  ActionAnimationManager* actionAnimation = nullptr;
};

// Of `GeneratePowerScript`.
struct LevelUpStance {
  static inline bool _playerToLevelUp_IdleStance = false;
};

}  // namespace pellumar
