// The colours that a beat-em turn asks for, in the order in which they must be pressed.
#pragma once

#include "fight/cue_colour.hpp"

namespace pellumar {

inline constexpr int kQueuedCues = 4;

class CueQueue {
 public:
  // The main cue, the queued cues and the preview.
  using Colours = std::array<CueColour, kQueuedCues + 2>;

  // Breaks the runs of three that a turn must not open with.
  explicit CueQueue(const Colours& drawn = {});
  static CueQueue Draw(Random& dice);

  CueColour CurrentValue() const { return colours_.front(); }
  CueColour NextNumberValue() const { return colours_.back(); }
  const Colours& All() const { return colours_; }

  // Moves every colour up. `drawn` is the new preview, unless it is the second draw to repeat a preview.
  void Advance(CueColour drawn);

 private:
  Colours colours_;
  int _numberOfDuplicate = 1;
};

}  // namespace pellumar
