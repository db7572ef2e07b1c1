// The second half of the defence: the announcement, the demonstration at the first chance, and the attempt.
#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "minigames/defence/defence.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

constexpr int kNoCue = -1;
constexpr float kFaint = 0.2f;

constexpr float kAnnouncementBlink[] = {0.5f, 0.5f, 0.5f, 0.5f};
// Here true means dim, so the fourth state is the bright one. Its zero hold only brings the text
// back to full alpha before the sequence ends.
constexpr float kDirectiveDimming[] = {0.5f, 1, 0.5f, 0};
// An odd number of holds, so the clock is left showing.
constexpr float kClockBlink[] = {0.5f, 0.3f, 0.5f, 0.3f, 0.5f};

}  // namespace

Sequence DefenseSpecialScript::GoToShieldChanceCorotines() {
  StartInputAllOver();
  // Where ShieldTime gives no value, the chance goes on with the seconds that are still on the
  // clock.
  clock.Set(ShieldTime(THEPLAYERSTATS::enemyLevel).value_or(clock.left));
  colourButtons.IgnorePresses();
  colourButtons.SetAlpha(0);
  ++_shieldChanceNumber;
  ShowMasks(true);
  HideAll({defenseFolder, clock.timeText});
  _shieldChanceText->Show();
  textShake->Enable();
  co_await Seconds{0.5f};
  _shieldChance->Play();
  co_await Blink(_shieldChanceText, kAnnouncementBlink);
  _shieldMechFolder->Show();
  // Later chances skip the demonstration, so TellPlayerToGetReady2 has to show the clock and
  // restore the alphas by itself.
  if (_shieldChanceNumber == 1) co_await Demonstrate();
  co_await TellPlayerToGetReady2();
}

Sequence DefenseSpecialScript::Demonstrate() {
  _pressTheRightButton->Play();
  ShowAll({_shieldDirectiveA, clock.timeText});
  clock.SetAlpha(kFaint);
  colourButtons.SetAlpha(kFaint);
  co_await Seconds{0.5f};
  // Runs beside the flashing below and not before it: the dimming takes 2 seconds, the flashing
  // 3.9.
  Run(Alternate([this](bool dim) { directiveText->colour.a = dim ? kFaint : 1; }, kDirectiveDimming));
  co_await CueAndButtonsFlashingCoroutines();
  co_await BeforeTimeRunsOutCoroutines();
}

Sequence DefenseSpecialScript::CueAndButtonsFlashingCoroutines() {
  // Two rounds over the three cues, 0.3 seconds each. All masks go back on before one comes off,
  // so a single cue is uncovered at a time.
  for (int step = 0; step < 6; ++step) {
    Highlight(step % 3);
    ShowMasks(true);
    cues[step % 3].mask->Hide();
    co_await Seconds{0.3f};
  }
  Highlight(kNoCue);
  ShowMasks(true);
  colourButtons.SetAlpha(1);
  co_await Seconds{0.5f};
  ShowMasks(false);
  colourButtons.SetAlpha(0);
  co_await Seconds{0.3f};
  colourButtons.SetAlpha(1);
  co_await Seconds{0.5f};
  colourButtons.SetAlpha(kFaint);
  co_await Seconds{0.8f};
}

Sequence DefenseSpecialScript::BeforeTimeRunsOutCoroutines() {
  clock.SetAlpha(1);
  co_await Blink(clock.timeText, kClockBlink);
  _shieldDirectiveA->Hide();
}

Sequence DefenseSpecialScript::TellPlayerToGetReady2() {
  ShowMasks(false);
  clock.timeText->Show();
  clock.SetAlpha(1);
  colourButtons.SetAlpha(1);
  colourButtons.DeactivateAllButtons();
  co_await Seconds{0.5f};
  co_await AnnounceReady(1);
  // Drawn only after "READY", so the colours are on view for the 0.8 seconds of "GO" before a
  // press counts.
  colours_ = DrawShieldColours(Dice());
  for (std::size_t i = 0; i < cues.size(); ++i) cues[i].image->sprite = sprites.Of(colours_[i]);
  Highlight(0);
  co_await ShowFor(goText, 0.8f);
  co_await EndOfFrame{};
  // Set before the buttons open, because CheckValueCoroutines reopens them after a press only
  // while this holds.
  _shieldButtonInputTime = true;
  colourButtons.ActivateAllButton();
}

Sequence DefenseSpecialScript::CheckValueCoroutines(CueColour valueDeliver) {
  // Locks the buttons until the end of the frame, so that a second press in the same frame is not
  // judged.
  colourButtons.IgnorePresses();
  if (valueDeliver == colours_[urutanButton - 1]) {
    AcceptPress();
  } else {
    _wrongButtonSound->Play();
    cueFolderShake->Enable();
    // A mistake costs the whole row, but the colours are not drawn again: the player repeats the
    // same three.
    StartInputAllOver();
  }
  co_await EndOfFrame{};
  // Not if the clock ran out in this very frame: an attempt has one outcome.
  if (_shieldButtonInputTime) colourButtons.ActivateAllButton();
}

// Handles a right press. urutanButton counts from 1, so it is also the index of the cue after the
// current one: at 1, cues[0] gets its flames and Highlight(1) lights the second cue. It may
// therefore go up only after both uses.
void DefenseSpecialScript::AcceptPress() {
  _audioMan->RevealSound();
  const ShieldCue& cue = cues[urutanButton - 1];
  cue.flames->Show();
  if (&cue == &cues.back()) {
    Highlight(kNoCue);
    cueFolderShake->Enable();
    Run(ShieldSuccessCoroutine());
  } else {
    Highlight(urutanButton);
    cue.shake->Enable();
  }
  ++urutanButton;
  ++clicks._soundNumber;
  clicks.PlayCurrent();
  // Wraps after playing, so the press that brings the number to 3 is still heard with 3.
  if (clicks._soundNumber >= 3) clicks._soundNumber = 0;
}

void DefenseSpecialScript::StartInputAllOver() {
  for (const ShieldCue& cue : cues) cue.flames->Hide();
  Highlight(0);
  urutanButton = 1;
}

void DefenseSpecialScript::Highlight(int cue) {
  // kNoCue equals no index, and so turns every highlight off.
  for (int i = 0; i < std::ssize(cues); ++i) cues[i].highlight->SetShown(i == cue);
}

void DefenseSpecialScript::ShowMasks(bool shown) {
  for (const ShieldCue& cue : cues) cue.mask->SetShown(shown);
}

Sequence DefenseSpecialScript::ShieldFailed() {
  // Comes first, so that a press still waiting for the end of its frame finds the attempt over and
  // leaves the buttons locked.
  _shieldButtonInputTime = false;
  colourButtons.DeactivateAllButtons();
  timeIsUpText->Show();
  co_await Seconds{1};
  _shieldFailedText->Show();
  co_await BlinkingTimeTextCoroutines();
  co_await EndOfFrame{};
  _shieldMechFolder->Hide();
  co_await BlockOnlyCoroutines();
}

Sequence DefenseSpecialScript::BlinkingTimeTextCoroutines() {
  for (int step = 0; step < 7; ++step) {
    // Even steps hide the clock, so it starts and ends hidden, after 3.5 seconds.
    clock.timeText->SetShown(step % 2 == 1);
    co_await Seconds{0.5f};
  }
}

}  // namespace pellumar
