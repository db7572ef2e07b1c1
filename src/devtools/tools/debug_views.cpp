/*
 * Brings running values to where a developer can read them: battle numbers and the save record go
 * to the log, preferences into public fields, and two of the record's values into labels. Fields
 * and labels are refreshed in every Update, while logging and the unlock trial wait for a switch.
 * Only the unlock trial acts on the game, by opening a lock and saving.
 */
#include "devtools/tools/debug_views.hpp"

#include "fight/battle/battle_numbers.hpp"
#include "fight/registry.hpp"
#include "frontend/missions/launcher.hpp"
#include "frontend/unlocks/lock_opener.hpp"
#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {

void HealthDebugScript::Update() {
  if (std::exchange(_showHealth, false)) {
    Log("Player Health = {}", THEPLAYERSTATS::playerCurrentHealth);
    Log("The Enemy Health = {}", THEPLAYERSTATS::enemyCurrentHealth);
  }
  if (std::exchange(_showMana, false)) {
    Log("Player Mana = {}", THEPLAYERSTATS::playerCurrentMana);
    Log("The Enemy Mana = {}", THEPLAYERSTATS::enemyCurrentMana);
  }
}

void WatchTallybook::Update() {
  ReadPreferences();
  if (std::exchange(_findSaved, false)) LogRecord();
  if (std::exchange(_testOpenLock, false)) Run(TestOfOpeningLocksCoroutine());
}

// The copy goes one way: a value typed into one of these fields is overwritten in the next frame
// and does not reach the preferences.
void WatchTallybook::ReadPreferences() {
  _leftUnlock = Prefs().GetInt("LeftChar");
  _rightUnlock = Prefs().GetInt("RightChar");
  _vsUnlockA = Prefs().GetInt("VS_A");
  _vsUnlockB = Prefs().GetInt("VS_B");
  _currentSpin = Prefs().GetInt("CurrentSpin");
  _totalSpin = Prefs().GetInt("TotalSpin");
  _jokerCard = Prefs().GetInt("CurrentJoker");
  _spinCounter = Prefs().GetInt("SpinCounter");
}

// These come from the save record and not from the mirrored fields, so the log and the fields can
// be compared to see whether the two stores agree.
void WatchTallybook::LogRecord() const {
  Log("LeftOpen {}", _tovrane_save->LeftCharOpened);
  Log("RightOpen {}", _tovrane_save->RightCharOpened);
  Log("VS A {}", _tovrane_save->VS_A_Opened);
  Log("VS B {}", _tovrane_save->VS_B_Opened);
  Log("Current Spin {}", _tovrane_save->CurrentSpin);
  Log("Total Spin {}", _tovrane_save->TotalSpin);
}

Sequence WatchTallybook::TestOfOpeningLocksCoroutine() {
  // Any sooner, it would save a blank record over the player's progress.
  co_await Until{[] { return SavingUtilities::isCloudDataLoaded; }};

  // The unlocker finds these itself only once a fight has been started.
  _openLockScript->_lvlUpScript = _lvlUpScript;
  _openLockScript->_gamecore = StaticScript::_sceneGameCore;
  // The text is read only after the wait for the cloud data, so it can still be changed until
  // then. A text that is no mission key opens nothing, but the rest of the sequence runs,
  // including the save.
  const std::optional<MissionKey> key = MissionKey::Parse(_lockToOpen);
  if (key) _lvlUpScript->_OpenLvlLock = *key;
  co_await EndOfFrame{};

  if (key) _openLockScript->OpenStageLock();
  Log("Ads Loaded status = {}", _saveUtility->_adsLoaded ? "True" : "False");
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  // The save comes two frames after the lock was opened.
  _saveUtility->SaveData();
}

void DebugBridgeScript::Update() {
  // Whoever links the labels also writes their captions, so this order must match: TotalSpin in
  // the first, CurrentSpin in the second.
  _text1->text = std::to_string(_savedDataScript->TotalSpin);
  _text2->text = std::to_string(_savedDataScript->CurrentSpin);
}

}  // namespace pellumar
