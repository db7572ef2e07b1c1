#include "progress/shard_dialog.hpp"

#include "platform/audio/sound.hpp"
#include "progress/save_manager.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {

void BuyWithShardScript::Offer(CharacterCode lock, std::function<void()> onUnlocked) {
  lock_ = lock;
  onUnlocked_ = std::move(onUnlocked);
  portrait->sprite = LoadSprite("portraits/" + lock.Text());
  Owner().Show();
}

void BuyWithShardScript::OnEnable() {
  _nominal->text = std::to_string(_priceToOpen);
  buyResultSuccess = false;
  for (Object* object : {_retrySavePage, _buttonsFolder, _isSaving}) object->Hide();
  _firstPage->Show();
  padlock->Show();
  Update();
  Run(DelayBuyWithShardButtons());
}

void BuyWithShardScript::OnDisable() {
  buyResultSuccess = false;
  for (Object* page : {_firstPage, _failedPage, _sucessPage, _retrySavePage}) page->Hide();
}

void BuyWithShardScript::Update() { walletText->text = std::to_string(_tovrane_save_game->CurrentSpin); }

Sequence BuyWithShardScript::DelayBuyWithShardButtons() {
  co_await Seconds{0.5f};
  _buttonsFolder->Show();
}

// The question is answered once, however many fingers are on the button.
void BuyWithShardScript::BuyConfirm() {
  if (_firstPage->IsShown()) Run(CheckBuy());
}

Sequence BuyWithShardScript::CheckBuy() {
  _firstPage->Hide();
  buyResultSuccess = _tovrane_save_game->CurrentSpin >= _priceToOpen;
  if (buyResultSuccess) Pay();
  (buyResultSuccess ? _sucessPage : _failedPage)->Show();
  (buyResultSuccess ? paidSound : refusedSound)->Play();
  co_await Seconds{1};
  // A refusal waits for no save: an earlier one may never be answered.
  if (buyResultSuccess) {
    _isSaving->Show();
    _gamecore->SavingGame();
    co_await Until{[] { return !ShardWallet::_waitForSave; }};
  }
  co_await Seconds{0.5f};
  Owner().Hide();
}

// The dialog can be closed before its save, so the charge and the bit are stored together here.
void BuyWithShardScript::Pay() {
  _tovrane_save_game->CurrentSpin -= _priceToOpen;
  _gamecore->_jumlahSpin = _tovrane_save_game->CurrentSpin;
  const UnlockBit bit = BitThatOpens(lock_);
  OpenFlagsOf(bit);
  _saveUtil->Unlock(bit);
  _gamecore->SaveSpinToTallybook();
  padlock->Hide();
  if (onUnlocked_) onUnlocked_();
}

void BuyWithShardScript::SaveRetry() {
  _retrySavePage->Hide();
  _saveUtil->SaveRetry();
}

void BuyWithShardScript::CancelSave() {
  ShardWallet::_waitForSave = false;
  _retrySavePage->Hide();
}

}  // namespace pellumar
