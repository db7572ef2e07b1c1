/*
 * Adds the names of the saved progress and the adverts, with pointers straight into the live
 * objects, so a `set` changes the record in memory at once and writes nothing to storage by
 * itself.
 */
#include "devtools/playtest/progress_fields.hpp"

#include "progress/advert_manager.hpp"
#include "progress/save_manager.hpp"
#include "progress/shard_dialog.hpp"
#include "progress/shard_wallet.hpp"
#include "scene/game_scene.hpp"

namespace pellumar {

void AddProgressFields(FieldTable& fields, GameScene& game) {
  // The record and both managers are dereferenced here, so they must exist before the call and
  // outlive the table.
  TovraneSave& record = *game.saveRecord;
  SavingUtilities& saver = *game.saveManager;
  // The prefix is just part of the name and need not be the class that holds the variable:
  // `GAMECORESCRIPT._waitForSave` points into `ShardWallet`.
  fields.insert({
      {"TovraneSave.LeftCharOpened", &record.LeftCharOpened},
      {"TovraneSave.RightCharOpened", &record.RightCharOpened},
      {"TovraneSave.VS_A_Opened", &record.VS_A_Opened},
      {"TovraneSave.VS_B_Opened", &record.VS_B_Opened},
      {"TovraneSave.TotalSpin", &record.TotalSpin},
      {"TovraneSave.CurrentSpin", &record.CurrentSpin},
      {"TovraneSave.CurrentJoker", &record.CurrentJoker},
      {"TovraneSave.SpinCounter", &record.SpinCounter},
      {"TovraneSave.month", &record.month},
      {"TovraneSave.date", &record.date},
      {"TovraneSave.year", &record.year},
      {"GAMECORESCRIPT._jumlahSpin", &saver._gamecore->_jumlahSpin},
      {"GAMECORESCRIPT._waitForSave", &ShardWallet::_waitForSave},
      {"PlayerProgressScript.firstTime", &PlayerProgressScript::firstTime},
      {"SavingUtilities.isCloudDataLoaded", &SavingUtilities::isCloudDataLoaded},
      {"SavingUtilities._adsLoaded", &saver._adsLoaded},
      {"SavingUtilities._jsonDataSent", &saver._jsonDataSent},
      {"SavingUtilities._jsonDataReceived", &saver._jsonDataReceived},
      {"BuyWithShardScript._priceToOpen", &BuyWithShardScript::_priceToOpen},
      {"BrolvexAds._set_As_Commercial", &game.advertManager->_set_As_Commercial},
      {"BrolvexAds.DelayTime", &game.advertManager->DelayTime},
  });
}

}  // namespace pellumar
