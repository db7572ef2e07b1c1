// The saved game as it lies in the cloud: one compact JSON object whose keys are these fields' names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/save_record.hpp"

namespace pellumar {

// The defaults stand for keys that are missing.
struct StateSaver {
  int LeftOpen = 1;
  int RightOpen = 1;
  int Vs_A_Open = 1;
  int Vs_B_Open = 1;
  int month = 1;
  int date = 1;
  int year = 2023;
  int TotalSpin = 20;
  int CurrentSpin = 20;
  int CurrentJoker = 1;
  int SpinCounter = 20;

  static StateSaver Of(const SaveRecord& record);
  std::string Text() const;
  // Empty unless the text is a JSON object of modest size whose known keys hold whole numbers, and no
  // counter is negative.
  static std::optional<StateSaver> Parse(std::string_view text);

  // Unlocks add up. The counters go together, from whichever side has earned more over its lifetime.
  void MergeInto(SaveRecord& record) const;
};

}  // namespace pellumar
