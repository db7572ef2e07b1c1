// The side of the battle controller that saving and adverts know: the wallet, the wait for a save, and the
// mid-battle advert's flags. `GAMECORESCRIPT` derives from it.
#pragma once

#include "platform/scene/object.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {

class SavingUtilities;

class ShardWallet : public Component {
 public:
  static inline bool _waitForSave = false;
  static inline int SpinBonusEarned = 0;       // this battle's reward
  static inline int _interstitial_Reward = 0;  // what the mid-battle advert adds to it

  SavingUtilities* _saveUtility = nullptr;
  TovraneSave* _tovrane_save = nullptr;
  Object* _retrySavePage = nullptr;
  Object* _black_Screen = nullptr;  // covers the battle while an advert is shown

  int _jumlahSpin = 0;                           // "number of spins": the wallet as the menus show it
  bool haltedBecauseRewardInterstitial = false;  // the first attack phase waits for the offer to close
  bool _player_get_reward_Interstitial = false;

  // "Add spins" and "take a spin away". Neither stores anything.
  void TambahJumlahSpin(int _bonusSpinDidapatkan);
  void KurangiJumlahSpin();
  void Unlocking(UnlockBit bit);

  // Writes the record into the preferences.
  void SaveSpinToTallybook() { _tovrane_save->StoreAll(); }
  // Starts a full save; `_waitForSave` holds until it is over.
  void SavingGame();
  void CancelSave();

  // Shows the mid-battle rewarded advert.
  virtual void PlayReward_Inter() {}
  // Whether a battle is under way, where a save's late retry page would cover the mini-games.
  virtual bool BattleUnderWay() const { return false; }

 private:
  Sequence SavingGameCoroutines();
};

}  // namespace pellumar
