#include "frontend/menu/versus_page.hpp"

#include "fight/battle/act.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/hud/gate.hpp"

namespace pellumar {

void VsSelectionButton::SetDefaultColor() {
  picked_ = {1, 8};  // whom the spawner puts there when the page opens
  ShowStages(false);
  ChangePlayer();
}

void VsSelectionButton::OnDisable() {
  HeroChoosingButtonsContainer->Hide();
  StageChoosingButtonsContainer->Hide();
  ClearChoice();
  for (const Side side : kSides) controls[side]._chooseText->Hide();
  EnemyPick = false;
}

Sequence VsSelectionButton::SetOfSpawningVSChar(int character) {
  const Side side = EnemyPick ? Side::Enemy : Side::Hero;
  picked_[side] = character;
  Choose(side);
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _newPoolManager->_charaToSpawn = {character, 1};
  _newPoolManager->_characterDestination = &_newPoolManager->FrontPage(side);
  _newPoolManager->GenerateChar();
}

void VsSelectionButton::ChangeFormButton(Side side) {
  controls[side]._submenuContainer->Show();
  controls[side]._changeForm_Button->Hide();
}

Sequence VsSelectionButton::GoToEnemySelectCoroutines() {
  _next_button->Hide();
  _backToFront_button->Hide();
  controls.hero._chooseText->Hide();
  Choose(Side::Enemy);
  co_await Seconds{0.3f};
  controls.enemy._chooseText->Show();
  co_await Seconds{0.5f};
  _changePlayer_button->Show();
  _go_button->Show();
}

void VsSelectionButton::ChangePlayer() {
  _changePlayer_button->Hide();
  _go_button->Hide();
  _next_button->Show();
  _backToFront_button->Show();
  controls.enemy._chooseText->Hide();
  controls.hero._chooseText->Show();
  Choose(Side::Hero);
}

// Only the side that is being chosen has a mark and a form choice, both for the character that it has now.
void VsSelectionButton::Choose(Side side) {
  ClearChoice();
  EnemyPick = side == Side::Enemy;
  charImage[picked_[side] - 1]->colour = EnemyPick ? _blueColor : _redColor;
  controls[side].submenu[picked_[side] - 1]->Show();
  controls[side]._changeForm_Button->Show();
}

void VsSelectionButton::ClearChoice() {
  for (Image* picture : charImage) picture->colour = _yellowStandard;
  for (const Side side : kSides) {
    controls[side]._changeForm_Button->Hide();
    controls[side]._submenuContainer->Hide();
    for (Object* submenu : controls[side].submenu) submenu->Hide();
  }
}

void VsSelectionButton::ShowStages(bool shown) {
  HeroChoosingButtonsContainer->SetShown(!shown);
  StageChoosingButtonsContainer->SetShown(shown);
}

Sequence VsSelectionButton::StartFight(Stage stage) {
  // Until the gate lets them go: a tap could change the pair while its spawn is awaited, and the back key
  // would open the quit panel, to be gone unanswered when the battle opens.
  _newPoolManager->_gateControl->BlockTouches(true);
  _newPoolManager->_gateControl->HoldBackKey(true);
  // A pick asks for its spawn two frames after its tap.
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  co_await _newPoolManager->Spawned();
  if (_newPoolManager->FightIsUnderWay()) co_return;
  _newPoolManager->_vsAct_Script->UsePlainOptions();
  _newPoolManager->_setLvlUp = false;
  _newPoolManager->ChooseStage(stage);
  _newPoolManager->SetChoosenChar_ToPlayMode();
}

}  // namespace pellumar
