// The player's progress as it is stored: four unlock masks, four shard counters and a date.
#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace pellumar {

enum class UnlockMask { RedMissions, BlueMissions, RedForms, BlueForms };

inline constexpr std::array kUnlockMasks{UnlockMask::RedMissions, UnlockMask::BlueMissions,
                                         UnlockMask::RedForms, UnlockMask::BlueForms};

struct SaveRecord {
  // In the order of `UnlockMask`. Bit 0 opens nothing.
  int LeftCharOpened = 1;
  int RightCharOpened = 1;
  int VS_A_Opened = 1;
  int VS_B_Opened = 1;

  // A "spin" is a shard.
  int TotalSpin = 0;    // earned over the player's lifetime
  int CurrentSpin = 0;  // the wallet
  int CurrentJoker = 0;
  int SpinCounter = 0;  // counted toward the next joker

  int month = 1;
  int date = 1;
  int year = 2023;

  int& Mask(UnlockMask mask);

  // Write the record into the preferences: its four counters, or its masks as well.
  void StoreCounters() const;
  void StoreAll() const;
  // A key that is missing gives 0, and so does a counter that is negative. The date is not kept there.
  void LoadAll();

  bool operator==(const SaveRecord&) const = default;
};

// The live record.
class TovraneSave : public Component, public SaveRecord {};

// A sum that stops at the ends of the range, where a counter would overflow.
int SaturatingSum(int counter, int amount);

}  // namespace pellumar
