// The dialog in which shards open a locked character or form. It sits on the dialog's object.
#pragma once

#include <functional>

#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class SavingUtilities;
class ShardWallet;
class SoundSource;
class TovraneSave;

class BuyWithShardScript : public Component {
 public:
  static inline int _priceToOpen = 250;
  static inline bool buyResultSuccess = false;  // a payment is being saved, so a failure is this dialog's

  Label* _nominal = nullptr;
  Label* walletText = nullptr;
  Image* portrait = nullptr;
  Object* padlock = nullptr;
  Object* _buttonsFolder = nullptr;
  Object* _firstPage = nullptr;
  Object* _failedPage = nullptr;
  Object* _sucessPage = nullptr;
  Object* _isSaving = nullptr;
  Object* _retrySavePage = nullptr;  // shown by the save manager
  SoundSource* paidSound = nullptr;
  SoundSource* refusedSound = nullptr;
  TovraneSave* _tovrane_save_game = nullptr;
  ShardWallet* _gamecore = nullptr;
  SavingUtilities* _saveUtil = nullptr;

  // Opens the dialog for a lock; a character's own lock is that of its first form. A payment sets the lock's
  // flag and its bit, and then calls `onUnlocked`.
  void Offer(CharacterCode lock, std::function<void()> onUnlocked = {});

  void BuyConfirm();
  void CancelBuy() { Owner().Hide(); }
  void SaveRetry();
  void CancelSave();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  Sequence DelayBuyWithShardButtons();
  Sequence CheckBuy();
  void Pay();

  CharacterCode lock_;
  std::function<void()> onUnlocked_;
};

}  // namespace pellumar
