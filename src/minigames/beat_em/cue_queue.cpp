/*
 * Keeps six colours in pressing order and replaces a colour that repeats too often with its
 * successor.
 */
#include "minigames/beat_em/cue_queue.hpp"

#include <algorithm>

namespace pellumar {

CueQueue::CueQueue(const Colours& drawn) : colours_(drawn) {
  auto& [first, second, third, fourth, fifth, preview] = colours_;
  if (first == second && second == third) third = Successor(third);
  if (fourth != fifth) return;
  if (fifth == preview) {
    fifth = Successor(fourth);
  } else if (third == fourth) {
    fourth = Successor(third);
  }
}

CueQueue CueQueue::Draw(Random& dice) {
  Colours drawn;
  for (CueColour& colour : drawn) colour = DrawCueColour(dice);
  return CueQueue(drawn);
}

void CueQueue::Advance(CueColour drawn) {
  // A draw that differs leaves the count alone: the first repeat makes 2, the second makes 3 and
  // is swapped, even if other colours came between.
  if (drawn == NextNumberValue() && ++_numberOfDuplicate == 3) {
    drawn = Successor(drawn);
    _numberOfDuplicate = 1;
  }
  std::rotate(colours_.begin(), colours_.begin() + 1, colours_.end());
  colours_.back() = drawn;
}

}  // namespace pellumar
