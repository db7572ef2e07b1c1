// The second half of the collection page. It holds the record of the mission that was chosen last, which
// nothing clears, leads from the mission list through the card spin to a confirmation, and starts the fight.
#pragma once

#include <array>

#include "frontend/missions/mission.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class NewPoolManager;
class NewSelectionScript;

class LvlUpOptionsScript : public MissionRecord, public FightData {
 public:
  LvlUpOptionsScript();

  // The scene's one record, once the registry has it.
  static LvlUpOptionsScript* Registered();

  NewPoolManager* _newPoolManager = nullptr;
  NewSelectionScript* _new_selection = nullptr;
  Object* _collectionPage2 = nullptr;                               // the mission list
  Object* _collectionPage3 = nullptr;                               // the card spin
  std::array<Object*, kMissionsPerCharacter - 1> _lvl_Selection{};  // its panels, for levels 2 to 4
  Object* _backButton = nullptr;

  // The confirmation of level 1, and that of the others.
  Object* _OverLay = nullptr;
  Label* _overlayText = nullptr;
  Object* _confirmButton = nullptr;
  Object* _OverLayPage2 = nullptr;
  Label* _overlayTextPage2 = nullptr;
  Object* _confirmButtonPage2 = nullptr;

  std::string _charName;
  bool _updateSpinNumber = false;  // an advert may have changed the wallet

  // A mission of that level has been chosen.
  void CharFightLvl(int level);
  // Its card spin is won.
  void LvlGoFight(int level);
  void ChangePlayerInSelectionMenu();
  void ConfirmationButton();
  void CancelButton() { _OverLay->Hide(); }
  void ShowMissionList();

 private:
  void OnEnable() override;

  Sequence GoToCollectionPage3(int level);
  Sequence SetGeneratedCharTo_PlayModeCoroutines();
  std::string Invitation(int level) const;
  void PlayerCharName();
  void EnemyCharName();
  void LVLUpCharName();
  void StageSpawn();
  void WriteActOptions();

  bool starting_ = false;
};

}  // namespace pellumar
