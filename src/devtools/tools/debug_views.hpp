// Components that show a developer the battle's numbers and the saved values while the game runs.
#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace pellumar {

class Label;
class LockOpenerScript;
class LvlUpOptionsScript;
class SavingUtilities;
class TovraneSave;

// Logs both fighters' health or mana once, when a switch is set.
class HealthDebugScript : public Component {
 public:
  bool _showHealth = false;
  bool _showMana = false;

 private:
  void Update() override;
};

// Mirrors the preferences (the "tallybook"), logs the save record, and tries out a mission's unlock.
class WatchTallybook : public Component {
 public:
  TovraneSave* _tovrane_save = nullptr;
  SavingUtilities* _saveUtility = nullptr;
  LockOpenerScript* _openLockScript = nullptr;
  LvlUpOptionsScript* _lvlUpScript = nullptr;

  // As stored, refreshed every frame.
  int _leftUnlock = 0;
  int _rightUnlock = 0;
  int _vsUnlockA = 0;
  int _vsUnlockB = 0;
  int _currentSpin = 0;
  int _totalSpin = 0;
  int _jokerCard = 0;
  int _spinCounter = 0;

  bool _findSaved = false;     // logs the save record once
  std::string _lockToOpen;     // a mission's key, such as "3-1"
  bool _testOpenLock = false;  // opens what winning that mission opens, and saves

 private:
  void Update() override;
  void ReadPreferences();
  void LogRecord() const;
  Sequence TestOfOpeningLocksCoroutine();
};

// Writes the record's lifetime shards and its wallet into two labels.
class DebugBridgeScript : public Component {
 public:
  TovraneSave* _savedDataScript = nullptr;
  Label* _text1 = nullptr;
  Label* _text2 = nullptr;

 private:
  void Update() override;
};

}  // namespace pellumar
