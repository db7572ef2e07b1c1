/*
 * Draws the cue queue and animates its advance. StartSlide shows the new colours one slot back,
 * Slide closes that gap frame by frame, and SliderStopped jumps to the end. All three place the
 * cues from slotsToGo_, which runs from 1 down to 0.
 */
#include "minigames/beat_em/cue_row.hpp"

#include "localisation/ui_utils/screen_size.hpp"
#include "minigames/shared/flourishes.hpp"
#include "platform/device.hpp"
#include "platform/ui/canvas.hpp"

namespace pellumar {
namespace {

// In slots a second: a slide takes about 0.15 s on any screen.
float SpeedOfSlide() {
  const float gap = (SlotShare(0) - SlotShare(1)) * static_cast<float>(ScreenSize().x);
  // On a screen 1920 wide the gap is 110, which gives 108 * 6.75 / 110, about 6.6 slots a second.
  return (gap - 2) * 6.75f / gap;
}

}  // namespace

void CueRow::CuePlacement() {
  if (ScreenSize().x < 2562) return;
  SetScreenPosition(*tray, ScreenPosition(*tray) + Vec2(0, ScreenSizeManagers::SpaceForAds * 0.2f));
}

void CueRow::Conceal() {
  MainCueImage->sprite = sprites.QuestionSprite;
  for (Image* cue : queued) cue->sprite = sprites.QuestionSprite;
  // As the only colour in the row, it would pass for the one to press.
  imageNext->Owner().Hide();
}

void CueRow::Reveal(const CueQueue& cues) {
  MainCueImage->sprite = sprites.Of(cues.CurrentValue());
  mainCuePop->Play();
  for (int slot = 0; slot < kQueuedCues; ++slot) queued[slot]->sprite = sprites.Of(cues.All()[slot + 1]);
  imageNext->sprite = sprites.Of(cues.NextNumberValue());
  imageNext->Owner().Show();
}

void CueRow::StartSlide(const CueQueue& cues) {
  Reveal(cues);
  slotsToGo_ = 1;
  PlaceCues();
}

void CueRow::Slide(float seconds) {
  if (slotsToGo_ == 0) return;
  // Ends at exactly 0, which the equality tests here and in PlaceCues rely on.
  slotsToGo_ = std::max(slotsToGo_ - SpeedOfSlide() * seconds, 0.f);
  PlaceCues();
}

void CueRow::SliderStopped() {
  slotsToGo_ = 0;
  PlaceCues();
}

void CueRow::PlaceCues() {
  for (int slot = 0; slot < kQueuedCues; ++slot) {
    UiRect& rect = queued[slot]->Owner().Get<UiRect>();
    rect.anchorMin.x = rect.anchorMax.x = SlotShare(static_cast<float>(slot) + slotsToGo_);
  }
  // The last cue starts at slot 4, one beyond the queue's places, so it stays hidden until the
  // slide ends.
  queued.back()->Owner().SetShown(slotsToGo_ == 0);
}

}  // namespace pellumar
