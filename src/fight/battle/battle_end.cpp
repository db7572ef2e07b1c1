// The second half of `GAMECORESCRIPT`: the win or the loss, the reward, and the return to the menu.
#include "fight/audio/audio_manager.hpp"
#include "fight/battle/act.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/cameras/camera_manager.hpp"
#include "fight/fighters/director.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/effects_switch.hpp"
#include "fight/hud/gate.hpp"
#include "fight/hud/health_bars.hpp"
#include "fight/registry.hpp"
#include "fight/stage/lighting.hpp"
#include "localisation/number_formats.hpp"
#include "progress/battle_adverts.hpp"

namespace pellumar {

Sequence GAMECORESCRIPT::EndBattle(bool won) {
  HideHealthbar();
  _gameAnimeEnd = false;
  _actionAnimationScript->TurnOffAllBodyCam();
  _resultIsWin = won;
  _youWinText->SetShown(won);
  _youLoseText->SetShown(!won);
  rewardOwed_ = true;
  actmanager->BattleEnded();
  if (won) OpenStageLock();
  co_await Seconds{0.2f};
  co_await EndOfFrame{};
  co_await WaitingForOutro();
}

Sequence GAMECORESCRIPT::WaitingForOutro() {
  while (!_outroEnded) co_await Seconds{0.5f};
  if (_resultIsWin) {
    _actionAnimationScript->PlayEndingLoopWin();
  } else {
    _actionAnimationScript->PlayEndingLoopLose();
  }
  co_await EndOfFrame{};
  PayReward();
  _totalDamageText->text = FormatTons(HealthBarManager::_totalEnemyDamage);
  RewardShard->text = FormatGrouped(SpinBonusEarned);
  while (!_gameAnimeEnd) co_await Seconds{0.5f};
  // The masks too, or quitting at the end screen would lose the mission that was just won.
  SaveSpinToTallybook();
  _endScreenFolder->Show();
}

// After the outro, or when a battle whose result is known is left before that.
void GAMECORESCRIPT::PayReward() {
  if (!std::exchange(rewardOwed_, false)) return;
  SpinBonusEarned = PlayerProgressScript::_rewarded_Spin_Number;
  if (_resultIsWin) SpinBonusEarned += PlayerProgressScript::_current_Spin_Reward;
  if (_player_get_reward_Interstitial) SpinBonusEarned += _interstitial_Reward;
  TambahJumlahSpin(SpinBonusEarned);
}

void GAMECORESCRIPT::Shard_Tripled() {
  SpinBonusEarned *= 3;
  RewardShard->text = FormatGrouped(SpinBonusEarned);
}

void GAMECORESCRIPT::BackToFrontButton() {
  if (std::exchange(leaving_, true)) return;
  // Closing the gate is what ends a pause, so the gate has to be there, and nothing may open it meanwhile.
  _gateFolder->Show();
  _gateControl->StopSequences();
  _gateControl->HidingGate();
  _gateControl->CloseGate();
  _backButton->Hide();
  if (rewardOwed_) {
    PayReward();
    SaveSpinToTallybook();  // with the unlock that the win has applied
  }
  StopBattle();
  Run(BackToFrontCoroutines());
  Run(SaveTimer());
}

// The folders close before the fighters freeze: a mini-game that closes sets them going again. The result
// runs nothing, and stays up until the gate has shut over it; the return closes it with the rest.
void GAMECORESCRIPT::StopBattle() {
  battling_ = false;
  for (const SequenceId step : std::exchange(battleSteps_, {})) Stop(step);
  Run(DisableAllActCouroutines());
  _vsAct_Script->Disable();
  _poolmanager->AbandonFight();
  CloseMechFoldersBut(_endScreenFolder);
  for (Object* overlay : {AppreciationFolder, StageWhiteScreen, _earnedReward_Interstitial_Container})
    overlay->Hide();
  healthbar->StopSequences();
  _actionAnimationScript->StopSequences();
  _actionAnimationScript->FreezeAllChar();
}

Sequence GAMECORESCRIPT::BackToFrontCoroutines() {
  co_await EndOfFrame{};
  _black_Screen->Hide();
  SavingGame();
  _saveGameText->Show();
  co_await Seconds{1};
  _vfxManager->DelayVFX();
  co_await Seconds{1};
  // Again, since a menu's fight start may have gone on after a battle that was left at once.
  StopBattle();
  StaticScript::SelectOn = true;
  _actionAnimationScript->GetAllCharToPool();
  _poolmanager->HideStages();
  _audioMan->StopAllBreathSound();
  _audioMan->StopStageMusic();
  co_await Until{[] { return !_waitForSave; }};
  _saveGameText->Hide();
  _vfxManager->VFXOnlyIfSetToTrue();
  co_await EndOfFrame{};
  camManager->BackToFrontMenuCamera();
  ClosingAllMechFolder();
  _lightManager->SelectionLight();
  _gateFolder->Hide();
  if (!_adsScript->HoldsRewardedInterstitial()) _adsScript->LoadRewardedInterstitial();
  leaving_ = false;
}

Sequence GAMECORESCRIPT::SaveTimer() {
  co_await Seconds{5};
  _waitForSave = false;
}

}  // namespace pellumar
