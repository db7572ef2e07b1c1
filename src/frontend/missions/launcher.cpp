/*
 * Leads from a character's mission list to the battle. Mission 1 goes straight to the invitation,
 * while later ones open a card spin that calls LvlGoFight when it is won. Confirming shuts the
 * gate, spawns the enemy, sets the stage and the act's options, starts the intro and only then
 * brings in the hero. Both fighters pass through the spawner's single request and destination, so
 * each spawn is awaited before the next is prepared.
 */
#include "frontend/missions/launcher.hpp"

#include "fight/battle/act.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/gate.hpp"
#include "fight/registry.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/stage_numbers.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "localisation/caption.hpp"

namespace pellumar {
namespace {

// {0} is the character's name and {1} the mission's number, indexed so that each language can
// order them freely: Brisal and 2 give "Play Brisal LVL 2 Mission".
constexpr Caption kInvitation{"Play {0} LVL {1} Mission",    "Mainkan Misi LVL {1} {0}",
                              "Main Misi LVL {1} {0}",       "Laruin ang LVL {1} Misyon ni {0}",
                              "Jogar Missão LVL {1} de {0}", "{0}: Mission LVL {1} spielen"};

}  // namespace

LvlUpOptionsScript::LvlUpOptionsScript() {
  _playerStatAttackManaRate = 2;
  _playerStatHitManaRate = 25;
  _playerStatSpecialHitManaRate = 30;
  _statEnemyAttackManaRate = 24;
  _statEnemyHitManaRate = 2.2f;
  _statEnemySpecialHitManaRate = 30;
  _playerStatDefenseSpeed = 1.2f;
  _playerStatDefenseYellowSize = 0.1f;
  _playerStatDefenseGreenSize = 0.02f;
}

LvlUpOptionsScript* LvlUpOptionsScript::Registered() {
  // Gives null when nothing is registered or when the registered object is of another type.
  return dynamic_cast<LvlUpOptionsScript*>(StaticScript::_lvlUpScript);
}

void LvlUpOptionsScript::OnEnable() {
  starting_ = false;
  ShowMissionList();
}

void LvlUpOptionsScript::ShowMissionList() {
  for (Object* hidden : {_OverLay, _OverLayPage2, _collectionPage3}) hidden->Hide();
  for (Object* shown : {_confirmButton, _confirmButtonPage2, _backButton, _collectionPage2}) shown->Show();
}

void LvlUpOptionsScript::CharFightLvl(int level) {
  if (level > 1) {
    Run(GoToCollectionPage3(level));
    return;
  }
  _OverLay->Show();
  _overlayText->text = Invitation(level);
}

Sequence LvlUpOptionsScript::GoToCollectionPage3(int level) {
  for (Object* panel : _lvl_Selection) panel->Hide();
  _collectionPage2->Hide();
  co_await EndOfFrame{};
  // Mission 1 has no panel, so mission 2 uses index 0 and mission 4 uses index 2.
  _lvl_Selection[level - 2]->Show();
  co_await EndOfFrame{};
  _collectionPage3->Show();
}

void LvlUpOptionsScript::LvlGoFight(int level) {
  _OverLayPage2->Show();
  _overlayTextPage2->text = Invitation(level);
}

std::string LvlUpOptionsScript::Invitation(int level) const {
  // The pattern depends on the language, so fmt can check it only at run time, and a malformed
  // translation would throw here.
  return fmt::format(fmt::runtime(kInvitation.Text()), _charName, level);
}

// The spawner takes the character that stood there back into the pool.
void LvlUpOptionsScript::ChangePlayerInSelectionMenu() {
  // GenerateChar spawns whatever was requested last, so the request and the destination are both
  // written first.
  PlayerCharName();
  _newPoolManager->_characterDestination = _newPoolManager->_frontpage_playerside;
  _newPoolManager->GenerateChar();
}

void LvlUpOptionsScript::ConfirmationButton() {
  // Only the first press starts the sequence; starting_ stays set until the page is enabled again.
  if (!std::exchange(starting_, true)) Run(SetGeneratedCharTo_PlayModeCoroutines());
}

Sequence LvlUpOptionsScript::SetGeneratedCharTo_PlayModeCoroutines() {
  NewPoolManager& spawner = *_newPoolManager;
  _new_selection->_gateControl->CloseGate();
  _confirmButton->Hide();
  _backButton->Hide();
  EnemyCharName();
  LVLUpCharName();
  spawner._characterDestination = spawner._fightSpace_Enemy;
  co_await EndOfFrame{};
  spawner.GenerateEnemy();
  co_await spawner.Spawned();
  co_await EndOfFrame{};

  StaticScript::SelectOn = false;
  StageSpawn();
  WriteActOptions();
  co_await Seconds{0.1f};
  _new_selection->_softLoader->SetOfDisablingTheSelectionPage();
  spawner._gamecore->ExecuteGameIntro();
  co_await Seconds{1};

  // The gate is shut by now, so the hero can leave its platform unseen.
  PlayerCharName();
  spawner._characterDestination = spawner._fightSpace_Player;
  co_await EndOfFrame{};
  spawner.GenerateChar();
  co_await spawner.Spawned();
  // Read only after both spawns are done, so that the act gets the pair that was just made.
  spawner._vsAct_Script->_char_Player = spawner.CurrentActiveHero;
  spawner._vsAct_Script->_char_Enemy = spawner.CurrentActiveEnemy;
  spawner.CurrentActiveHero->GetBelow<CharViewMesh>().HideChar();
}

void LvlUpOptionsScript::WriteActOptions() {
  ACTVersusScript& act = *_newPoolManager->_vsAct_Script;
  // The mission counterpart of UsePlainOptions, which the other battle starts call. The dialogue
  // is turned into text here, in the language set at this moment.
  act._withCustomData = true;
  act._customIntro = true;
  act.EnemyIntroDialogue = EnemyDialogue.Text();
  act.PlayerIntroDialogue = HeroDialogue.Text();
  act.GameCanLevelUp = _enableLvlUp;
  act._addedDifficulties = _difficulty;
}

void LvlUpOptionsScript::PlayerCharName() { _newPoolManager->_charaToSpawn = _startChar; }

void LvlUpOptionsScript::EnemyCharName() { _newPoolManager->_charaToSpawn = _enemyChar; }

void LvlUpOptionsScript::LVLUpCharName() { _newPoolManager->nextLvlUpChar = _charLevelUp; }

// Stage numbers count from 1, so 1 becomes the Stage whose value is 0.
void LvlUpOptionsScript::StageSpawn() { _newPoolManager->ChooseStage(NumberedStage(_stageNumber)); }

}  // namespace pellumar
