// The save manager's dealings with the cloud: sign-in, the load and merge, and the commit.
#include "platform/storage/data_folder.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/cloud_record.hpp"
#include "progress/save_manager.hpp"
#include "progress/save_notices.hpp"
#include "progress/shard_dialog.hpp"
#include "progress/shard_wallet.hpp"

namespace pellumar {

void SavingUtilities::RequestSignIn(SavedGames::SignInKind kind) {
  cloud->SignIn(kind, [this](CloudStatus status) { ProcessAuthentication(status); });
}

void SavingUtilities::ProcessAuthentication(CloudStatus status) {
  if (status == CloudStatus::Done) return LoadCloudData();
  LoadFailed();
}

void SavingUtilities::LoadCloudData() {
  if (cloud->IsSignedIn()) {
    OpenSavedGame(Purpose::Loading);
    SetStatus("LOAD SUCCESS");
  } else {
    OfferRetry(Purpose::Loading, CloudStatus::Unreachable);
    SetStatus("LOAD ERROR");
    LoadFailed();
    LoadGameDataFromTallybook();
  }
}

void SavingUtilities::SaveData() {
  _gamecore->SaveSpinToTallybook();
  if (_adsLoaded && cloud->IsSignedIn()) {
    OpenSavedGame(Purpose::Saving);
  } else {
    ShardWallet::_waitForSave = false;
  }
}

Sequence SavingUtilities::SaveRetry_Coroutines(float seconds) {
  co_await Seconds{seconds};
  SaveData();
}

void SavingUtilities::OpenSavedGame(Purpose purpose) {
  cloud->Open(SAVE_NAME, [this, purpose](CloudStatus status, const SaveSlot& game) {
    OnSavedGameOpened(status, game, purpose);
  });
}

void SavingUtilities::OnSavedGameOpened(CloudStatus status, const SaveSlot& game, Purpose purpose) {
  GameDataToString();
  if (status == CloudStatus::Done) {
    SetStatus("REQUEST SUCCESS");
    return purpose == Purpose::Saving && slotIsMerged_ ? CloudSaveGame(game) : CloudLoadGame(game, purpose);
  }
  OfferRetry(purpose, status);
  if (purpose == Purpose::Saving) {
    SetStatus("ERROR NO 3-m");
  } else {
    SetStatus(_cloudsavenotif ? fmt::format("Error Saving{}", NameOf(status)) : "ERROR NO 3-b");
    LoadFailed();
  }
  LoadGameDataFromTallybook();
}

void SavingUtilities::CloudLoadGame(const SaveSlot& game, Purpose purpose) {
  cloud->Read(game, [this, game, purpose](CloudStatus status, const std::string& bytes) {
    OnSavedGameDataRead(status, bytes, game, purpose);
  });
  SetStatus("DATA LOADING");
}

void SavingUtilities::OnSavedGameDataRead(CloudStatus status, const std::string& bytes, const SaveSlot& game,
                                          Purpose purpose) {
  if (status != CloudStatus::Done) {
    if (purpose == Purpose::Loading) LoadFailed();
    return OfferRetry(purpose, status);
  }
  SetStatus("DATA READING");
  const bool slotWasEmpty = !MergeCloudBytes(bytes);
  slotIsMerged_ = true;
  // Bytes that hold no record were read, but nothing of them was loaded.
  if (slotWasEmpty && !bytes.empty()) {
    LoadFailed();
  } else {
    cloudLoad_ = CloudLoad::Read;
  }
  if (slotWasEmpty) _jsonDataReceived = std::string("0");
  // Only a slot that was never written gives the record a date: rejected bytes change nothing in it.
  if (bytes.empty()) {
    const StateSaver blank;
    _tovrane_save->date = blank.date;
    _tovrane_save->month = blank.month;
    _tovrane_save->year = blank.year;
  }
  if (purpose == Purpose::Saving) {
    CloudSaveGame(game);
  } else if (slotWasEmpty) {
    SaveData();
  }
  Run(OpeningUnlockedChar());
  if (_status) _status->Owner().Hide();
}

// False if the bytes hold no record.
bool SavingUtilities::MergeCloudBytes(const std::string& bytes) {
  if (bytes.empty()) return false;
  const std::optional<StateSaver> stored = StateSaver::Parse(bytes);
  if (!stored) {
    Log("The cloud's saved game is not a save record; its {} bytes go to {}", bytes.size(),
        kRejectedSaveFile);
    PlayerData().Write(kRejectedSaveFile, bytes);
    return false;
  }
  _jsonDataReceived = bytes;
  stored->MergeInto(*_tovrane_save);
  _gamecore->_jumlahSpin = _tovrane_save->CurrentSpin;
  // The menus store the counters alone, which could keep another device's payment without what it bought.
  _gamecore->SaveSpinToTallybook();
  return true;
}

void SavingUtilities::CloudSaveGame(const SaveSlot& game) {
  if (cloud->IsSignedIn()) {
    cloud->Commit(game, GameDataToString(), [this](CloudStatus status) { OnSavedGameDataWritten(status); });
  } else {
    ShardWallet::_waitForSave = false;
  }
}

void SavingUtilities::OnSavedGameDataWritten(CloudStatus status) {
  if (status != CloudStatus::Done) return OfferRetry(Purpose::Saving, status);
  ShardWallet::_waitForSave = false;
  isCloudDataLoaded = true;
}

const std::string& SavingUtilities::GameDataToString() {
  _jsonDataSent = StateSaver::Of(*_tovrane_save).Text();
  return _jsonDataSent;
}

void SavingUtilities::OfferRetry(Purpose purpose, CloudStatus status) {
  if (purpose == Purpose::Saving) saveFault_ = status;
  if (purpose != Purpose::Saving) {
    if (_cloudsavenotif) _cloudsavenotif->_showRetryButton->Show();
  } else if (BuyWithShardScript::buyResultSuccess) {
    _buyScript->_retrySavePage->Show();
  } else if (_gamecore->BattleUnderWay()) {
    // The player went on to a battle while the save was out. Its own return saves again, and the preferences
    // already hold everything, so the wait just ends.
    Log("The cloud save failed during a battle; the return from it saves again");
    ShardWallet::_waitForSave = false;
  } else {
    _gamecore->_retrySavePage->Show();
  }
}

// A read of an earlier attempt in this run still counts.
void SavingUtilities::LoadFailed() {
  if (cloudLoad_ != CloudLoad::Read) cloudLoad_ = CloudLoad::Failed;
}

void SavingUtilities::SetStatus(std::string text) {
  if (_status) _status->text = std::move(text);
}

}  // namespace pellumar
