/*
 * Runs the hero's special as a chain of sequences: the title, the splash and the hero's animation,
 * a wait until `_delaySpecialMove` is cleared, the tapping phase and the damage.
 * `commencePowerAdder` lets Update run the clock and show the power; it rises as the last step of
 * the setup and falls when the time is up or on Close. Taps raise CurrentPercentage, which decides
 * both the effects on the way and the damage.
 */
#include "minigames/special/player_special.hpp"

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/battle_numbers.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "minigames/special/special_rules.hpp"
#include "platform/device.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

constexpr float kAddingTime = 10;
constexpr int kGodModePower = 400;
constexpr float kSecondTitleBlink[] = {1, 0.5f, 1, 0.3f};

}  // namespace

void PlayerSpecialScript::Close() {
  commencePowerAdder = false;
  PowerAdder->Hide();
}

Sequence PlayerSpecialScript::EnablePreparationCoroutines() {
  co_await EndOfFrame{};
  _bonusAcquired = false;
  co_await EndOfFrame{};
  titleText->Show();
  specialTextShake->Enable();
  co_await EndOfFrame{};
  co_await BlinkMechanicTitleCoRoutines(_fasterText);
}

Sequence PlayerSpecialScript::TellThePlayerToGetReadyCoroutines() {
  co_await Beats(0.5f);
  GoOpenThePowerAdderFolder();
}

void PlayerSpecialScript::GoOpenThePowerAdderFolder() {
  GAMECORESCRIPT::_delaySpecialMove = true;
  // The stop comes before the new sequence, which it would otherwise end along with the blinking
  // title.
  StopSequences();
  Run(GoOpenThePowerAdderFolderCoroutines());
}

Sequence PlayerSpecialScript::GoOpenThePowerAdderFolderCoroutines() {
  if (TimeLeft > 0) {
    _bonusAcquired = true;
    Appreciate(Praise::Great);
    co_await Seconds{1};
  }
  _gamecore->EnableWhiteSplashScreen();
  co_await Seconds{0.8f};
  _animationMan->PlayPlayerSpecial();
  co_await Seconds{0.8f};
  co_await Until{[] { return !GAMECORESCRIPT::_delaySpecialMove; }};
  co_await EndOfFrame{};
  co_await Seconds{0.5f};
  co_await SettingPowerAdderActiveCoroutines();
}

Sequence PlayerSpecialScript::SettingPowerAdderActiveCoroutines() {
  // Taps stay off until the last line of this sequence. The clock is filled here but runs only
  // once `commencePowerAdder` lets Update tick it.
  allScreenButton->interactable = false;
  percentageText->text = std::to_string(0);
  HideAll({&percentageText->Owner(), frameBar, clock.timeText, buttonMask, directionText});
  fillBar->SetFill(0);
  clock.Set(kAddingTime);
  co_await EndOfFrame{};
  PowerAdder->Show();
  co_await Blink(titleText2, kSecondTitleBlink, _fasterText);
  co_await ShowWhereToTap();
  frameBar->Show();
  co_await Beats(0.3f);
  clock.timeText->Show();
  co_await AnnounceReady(_fasterText);
  co_await ShowFor(goText, _fasterText * 0.8f);
  // Set just before taps count. God mode starts at 400, already beyond the overflow shake and
  // short of the band from 411.
  CurrentPercentage = GAMECORESCRIPT::commenceGodMode ? kGodModePower : 0;
  percentageText->Owner().Show();
  commencePowerAdder = allScreenButton->interactable = true;
}

Sequence PlayerSpecialScript::ShowWhereToTap() {
  for (int step = 0; step < 10; ++step) {
    directionText->SetShown(step != 5 && step != 9);
    buttonMask->SetShown(step % 2 == 1);
    co_await Beats(0.3f);
  }
  // Step 9 is odd and leaves the mask shown.
  buttonMask->Hide();
}

void PlayerSpecialScript::Update() {
  if (!commencePowerAdder) return;
  if (clock.left > 0) {
    clock.Tick();
  } else {
    // Falls first, so that the next frame does not start the ending again. The label and bar below
    // still take the final power.
    commencePowerAdder = false;
    Run(PowerAddingComplete());
  }
  percentageText->text = std::to_string(CurrentPercentage);
  fillBar->SetFill(static_cast<float>(CurrentPercentage) / 100);
}

void PlayerSpecialScript::AddRandomPercentage() {
  CurrentPercentage += Dice().Int(3, 6);
  Run(clicks.PlaysoundCoroutines());
  PlayPowerEffects();
}

void PlayerSpecialScript::PlayPowerEffects() {
  // From 101 to 210 a tap starts the shake only if it is off, so this sound marks a start and not
  // each tap.
  if (IsOverflowing(CurrentPercentage) && !_shakeTheScreen->IsEnabled()) {
    _shakeTheScreen->Enable();
    _audioMan->MidSwisshSound();
  }
  const PowerBand band = BandAt(CurrentPercentage);
  // The band from 441 has praise but no banner: its Great is left for the banner from 501, which
  // brings no praise of its own.
  if (band.praise) AppreciationTextScript::_AppTextCode = *band.praise;
  if (band.Has(PowerBand::ScreenShake)) _shakeTheScreen->Enable();
  if (band.Has(PowerBand::StageShake)) _poolMan->MakeStageShakeActive();
  if (band.Has(PowerBand::Banner)) _gamecore->AppreciatePlayer();
  if (band.Has(PowerBand::Whoosh)) _audioMan->MidSwisshSound();
  if (band.Has(PowerBand::BonusShard)) ++PlayerProgressScript::_rewarded_Spin_Number;
}

Sequence PlayerSpecialScript::PowerAddingComplete() {
  allScreenButton->interactable = false;
  THEPLAYERSTATS::_enemyCurrentSpecialDamage =
      SpecialDamage(THEPLAYERSTATS::playerSpecialDamage, CurrentPercentage, _bonusAcquired);
  _animationMan->ExecutePlayerSpecial();
  co_await Seconds{0.5f};
  Owner().Hide();
}

}  // namespace pellumar
