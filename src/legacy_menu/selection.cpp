// The older menu's start, its click counter, its way back to the front page, and what its three fight starts
// share.
#include "legacy_menu/selection.hpp"

#include "fight/battle/act.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/fighter_mesh.hpp"
#include "fight/hud/gate.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "localisation/text_views.hpp"
#include "platform/audio/sound.hpp"
#include "progress/save_manager.hpp"

namespace pellumar {
namespace {

constexpr int kClicksInCycle = 5;

}  // namespace

void SelectionScript::ShowOnly(std::span<Object* const> objects, int number) {
  for (Object* object : objects) object->SetShown(object == objects[number - 1]);
}

Sequence SelectionScript::EnableCoroutines() {
  FrontPage->Show();
  for (Object* page : {CollectionPage, StoryPage, UpgradePage, VersusPage}) page->Hide();
  co_await EndOfFrame{};

  _shardAvailable->Owner().Hide();
  if (numberActivation != 0) _poolManager->RestartingTheSelectionMenu();
  CountShowing();
  co_await EndOfFrame{};

  _softLoader->SetOf_PreparingTheSelectionPage();
  co_await Until{[] { return SavingUtilities::isCloudDataLoaded; }};
  co_await ShowAvailableShard();
}

Sequence SelectionScript::ShowAvailableShard() {
  co_await Seconds{0.4f};
  _pageSuspender->Unsuspend();
  co_await EndOfFrame{};
  if (ChangeNow.front()->Owner().IsActive()) {
    for (VyxTextChanger* caption : ChangeNow) caption->LanguageHasChanged();
  }
  Run(DisableAllActCouroutines());
}

void SelectionScript::CountClick() {
  ++_clickNumber;
  ClickNumberChecker();
}

void SelectionScript::CountBackClick() {
  ++_clickNumber;
  BackClickNumberChecker();
}

// The battle's camera rigs are made over the first two clicks, so that no one frame has to make both.
void SelectionScript::ClickNumberChecker() {
  _buttonClick->Play();
  if (_clickNumber == 1) _softLoader->InstantiateControl_ActionCam_Container();
  StepClickCycle();
}

void SelectionScript::BackClickNumberChecker() {
  _backbuttonClick->Play();
  StepClickCycle();
}

void SelectionScript::StepClickCycle() {
  if (_clickNumber == 2) _softLoader->InstantiateControl_StageCam_Armature();
  if (_clickNumber >= kClicksInCycle) _clickNumber = 0;
}

void SelectionScript::CringClickNumberChecker() {
  _cringSound->Play();
  _clickNumber = 0;
}

void SelectionScript::OpenLanguageTab() { _languageTab->Show(); }

Sequence SelectionScript::BackToFrontCoroutines(float delayTimeDone) {
  co_await Seconds{delayTimeDone};
  _poolManager->BringHeroToFrontPage();
  Run(GetCharViewMeshAndPlayAnimation());
  FrontPage->Show();
}

// Despite its name it plays nothing: it opens the gate on the front page's character.
Sequence SelectionScript::GetCharViewMeshAndPlayAnimation() {
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  CharViewMesh* mesh = HeroAContainer->FindBelow<CharViewMesh>();
  co_await EndOfFrame{};
  _gateControl->OpenGate();
  if (mesh) mesh->ViewChar();
}

Sequence SelectionScript::StartMission() {
  if (++_clickNumber >= 3) CringClickNumberChecker();
  co_await LeaveForBattle();
  _poolManager->BringEnemyToPlace();
  _poolManager->BringHeroToStage();
  BeginBattle();
}

Sequence SelectionScript::LeaveForBattle() {
  _gateControl->CloseGate();
  co_await Seconds{1.5f};
  _softLoader->SetOfDisablingTheSelectionPage();
}

// The act would otherwise keep the last mission's options, and its level-up into the other roster.
void SelectionScript::BeginBattle() {
  _gameScoreScript->_vsAct_Script->UsePlainOptions();
  _gameScoreScript->ExecuteGameIntro();
  DeactivateSelectionCanvasObjects();
}

void SelectionScript::DeactivateSelectionCanvasObjects() {
  for (Object* object : {BackGameObject, CollectionPage, UpgradePage, StoryPage}) object->Hide();
}

}  // namespace pellumar
