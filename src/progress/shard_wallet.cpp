/*
 * Changes the shard counters in memory and starts saves. The wallet is held both here and in the
 * record, and each change here reaches both.
 */
#include "progress/shard_wallet.hpp"

#include "progress/save_manager.hpp"

namespace pellumar {

void ShardWallet::TambahJumlahSpin(int _bonusSpinDidapatkan) {
  for (int* counter :
       {&_jumlahSpin, &_tovrane_save->CurrentSpin, &_tovrane_save->TotalSpin, &_tovrane_save->SpinCounter}) {
    *counter = SaturatingSum(*counter, _bonusSpinDidapatkan);
  }
}

void ShardWallet::KurangiJumlahSpin() {
  _jumlahSpin = SaturatingSum(_jumlahSpin, -1);
  _tovrane_save->CurrentSpin = _jumlahSpin;
}

void ShardWallet::Unlocking(UnlockBit bit) { _saveUtility->Unlock(bit); }

void ShardWallet::SavingGame() {
  _retrySavePage->Hide();
  // Set before the sequence starts, so that a caller who waits on it right after this call does
  // wait.
  _waitForSave = true;
  Run(SavingGameCoroutines());
}

Sequence ShardWallet::SavingGameCoroutines() {
  co_await Seconds{0.1f};
  _saveUtility->SaveData();
}

// Releases whoever waits on the flag; a save already under way is not stopped.
void ShardWallet::CancelSave() {
  _waitForSave = false;
  _retrySavePage->Hide();
}

}  // namespace pellumar
