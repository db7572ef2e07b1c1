// The save manager: it keeps the record's unlock bits, loads the record at the start, and stores it in the
// preferences (the "tallybook") and in the cloud. The cloud's side is in cloud_save.cpp.
#pragma once

#include <functional>
#include <string>

#include "platform/services/saved_games.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {

class BuyWithShardScript;
class ChangeLanguageScript;
class CloudSaveNotificationScript;
class Label;
class ShardWallet;
class UserLanguageScript;

class SavingUtilities : public Component {
 public:
  static constexpr std::string_view SAVE_NAME = "Pellumar";
  // Where the bytes of a saved game go that is not a cloud record, among the player's data.
  static constexpr std::string_view kRejectedSaveFile = "rejected-cloud-save";

  static inline bool isCloudDataLoaded = false;
  static inline int _shard_to_add = 0;
  static inline int _shard_to_spend = 0;

  SavedGames* cloud = nullptr;
  TovraneSave* _tovrane_save = nullptr;
  ShardWallet* _gamecore = nullptr;
  UserLanguageScript* _language_script = nullptr;
  ChangeLanguageScript* _changeLanguage = nullptr;
  BuyWithShardScript* _buyScript = nullptr;
  Handle<CloudSaveNotificationScript> _cloudsavenotif;
  Handle<Label> _status;
  std::function<void()> TurnOFF_VFX = [] {};

  bool _adsLoaded = false;  // kept by the advert manager; nothing is committed to the cloud without it
  std::string _jsonDataSent;
  std::string _jsonDataReceived;

  // Only the low five bits of an index count. These change the record and store nothing.
  void Unlock(UnlockBit bit);
  bool Owned(UnlockBit bit) const;
  void AddShard();
  void SpendShard();
  // Turns the record's masks back into unlock flags; the saved data then counts as loaded.
  Sequence OpeningUnlockedChar();

  // Asks the player to sign in, and then loads the saved game.
  void SignIn() { RequestSignIn(SavedGames::SignInKind::Manual); }
  // Writes the preferences at once, and the cloud's copy if it may. `_waitForSave` is cleared when that is
  // over; a failure shows a retry page instead.
  void SaveData();
  void SaveRetry() { Run(SaveRetry_Coroutines(2)); }
  // What the cloud's load has come to in this run. The data on the device is often ready first.
  enum class CloudLoad { Waiting, Read, Failed };
  CloudLoad CloudLoadOutcome() const { return cloudLoad_; }
  // What the last save that failed came to, for its retry page.
  CloudStatus SaveFault() const { return saveFault_; }

 private:
  // Each request carries its own, since a load and a save may be under way together.
  enum class Purpose { Loading, Saving };

  void Start() override;
  void MakeFirstTallybook();
  Sequence DetectLanguageCoroutines();
  void LoadFromTallybook();
  Sequence LoadFromTallybookCoroutines();
  void LoadGameDataFromTallybook();

  void RequestSignIn(SavedGames::SignInKind kind);
  void ProcessAuthentication(CloudStatus status);
  void LoadCloudData();
  Sequence SaveRetry_Coroutines(float seconds);
  void OpenSavedGame(Purpose purpose);
  void OnSavedGameOpened(CloudStatus status, const SaveSlot& game, Purpose purpose);
  void CloudLoadGame(const SaveSlot& game, Purpose purpose);
  void OnSavedGameDataRead(CloudStatus status, const std::string& bytes, const SaveSlot& game,
                           Purpose purpose);
  bool MergeCloudBytes(const std::string& bytes);
  void CloudSaveGame(const SaveSlot& game);
  void OnSavedGameDataWritten(CloudStatus status);
  const std::string& GameDataToString();
  void OfferRetry(Purpose purpose, CloudStatus status);
  void LoadFailed();
  void SetStatus(std::string text);

  bool recordIsLive_ = false;  // from then on the preferences can only be as new as the record
  bool slotIsMerged_ = false;  // until then a commit could overwrite another device's progress
  CloudLoad cloudLoad_ = CloudLoad::Waiting;
  CloudStatus saveFault_ = CloudStatus::Unreachable;
};

}  // namespace pellumar
