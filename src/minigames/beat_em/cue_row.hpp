// The cues on the screen: the queue slides towards the main cue, one slot for each right press.
#pragma once

#include "minigames/beat_em/cue_queue.hpp"
#include "minigames/shared/colour_input.hpp"

namespace pellumar {

class Pop;

// Where a slot lies, as a share of the screen's width. Slot 0 is the front of the queue.
constexpr float SlotShare(float slot) { return 0.5f + (50 - 110 * slot) / 1920; }

class CueRow {
 public:
  Object* row = nullptr;   // as wide as the screen
  Object* tray = nullptr;  // the part of it that holds the queue
  Image* MainCueImage = nullptr;
  Pop* mainCuePop = nullptr;
  std::array<Image*, kQueuedCues> queued{};  // front first, each anchored to a point of the row
  Image* imageNext = nullptr;
  CueSprites sprites;

  // Lifts the queue clear of the banner on the widest screens.
  void CuePlacement();
  void Conceal();
  void Reveal(const CueQueue& cues);

  // Shows the queue after it has advanced, starting one slot back.
  void StartSlide(const CueQueue& cues);
  void Slide(float seconds);
  void SliderStopped();

 private:
  void PlaceCues();

  float slotsToGo_ = 0;
};

}  // namespace pellumar
