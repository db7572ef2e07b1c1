// Entering and leaving the story page, its help and its missions. The partners are in story_partners.cpp.
#include "legacy_menu/pages/story_page.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/hud/gate.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"

namespace pellumar {

// The page is swapped in behind the closed gate: 1.5 seconds pass between closing it and showing
// `StoryPage`. The back button stays locked until the last line, so nobody can leave halfway
// through.
Sequence SelectionScript::GotoStoryModeCoroutines() {
  CountClick();
  FrontPage->Hide();
  // A fusion on an earlier visit leaves the alternate button in place of this one, so the pair is
  // set back here.
  _storyMode_BackButton->Owner().Show();
  _storyMode_Alternate_BackButton->Owner().Hide();
  _storyMode_BackButton->interactable = false;
  CharName = std::string(kNoPartner);
  co_await Seconds{0.5f};

  _gateControl->CloseGate();
  _storyMode_PartnerOnePicked = false;
  HidePartnerButtons();
  for (const PartnerCard& card : _storyMode_Card) card.button->interactable = true;
  co_await Seconds{1.5f};

  _poolManager->BringMainHeroToStoryMode();
  ShowPartnerScreen();
  StoryPage->Show();
  co_await Seconds{0.2f};

  ConfirmationButtonMainStory->Hide();
  _gateControl->OpenGate();
  _storyMode_questionButton->interactable = false;
  PutExplanationAway();
  co_await Seconds{1.5f};

  _storyMode_NextScreenButton->Owner().Show();
  _storyMode_questionButton->interactable = true;
  _storyMode_BackButton->interactable = true;
}

void SelectionScript::ShowPartnerScreen() {
  _storyMode_FirstPage->Show();
  _storyMode_SecondPage->Hide();
}

// Sets both, since a fusion decides which of the two is showing.
void SelectionScript::AllowStoryBack(bool allowed) {
  _storyMode_BackButton->interactable = _storyMode_Alternate_BackButton->interactable = allowed;
}

void SelectionScript::StoryMode_BackButton() {
  CountBackClick();
  // The first screen leaves the story page, while the mission screen only returns to the first.
  if (_storyMode_FirstPage->IsActive()) {
    Run(ClosingStoryMode_Coroutines());
  } else {
    PutExplanationAway();
    ShowPartnerScreen();
  }
}

void SelectionScript::StoryMode_Alternate_BackButton_Function() {
  CountBackClick();
  Run(ClosingStoryMode_Coroutines());
}

Sequence SelectionScript::ClosingStoryMode_Coroutines() {
  _gateControl->CloseGate();
  co_await Seconds{1.5f};
  // The partners leave behind the closed gate, one per frame. A platform that nobody has used
  // holds null, which `SendToPool` ignores.
  for (const int platform : {1, 2}) {
    co_await EndOfFrame{};
    _poolManager->PutPartnerBackToPool(platform);
  }
  co_await EndOfFrame{};
  co_await Seconds{0.2f};
  FrontPage->Show();
  StoryPage->Hide();
  co_await EndOfFrame{};
  _gateControl->OpenGate();
}

void SelectionScript::StoryMode_QuestionButton() {
  CountClick();
  _storyMode_questionButton->interactable = false;
  // Locked while the explanation is open; closing it decides whether the button may work again.
  _storyMode_BackButton->interactable = false;
  _storyMode_ExplanationFrame->Show();
}

void SelectionScript::StoryMode_Close_ExplanationButton() {
  // The page must not be left under an arrival or a fusion, which unlocks the button itself when it ends.
  _storyMode_BackButton->interactable = !storyIsBusy_;
  PutExplanationAway();
  _storyMode_questionButton->interactable = true;
}

void SelectionScript::PutExplanationAway() {
  _storyMode_ExplanationFrame->Hide();
  // Turns back to the first page, so that the next opening starts there.
  StoryMode_ShowExplanationPage(1);
}

void SelectionScript::StoryMode_OpenNextScreen() {
  CountClick();
  _storyMode_FirstPage->Hide();
  _storyMode_SecondPage->Show();
  _storyMode_MissionDescription_Folder->Hide();
  // A code such as "AB" makes the fused form the hero of the next fight, and "0" makes it the
  // lead. Any other code leaves `CurrentActiveHero` as it was. `Instantiated` creates nothing, so
  // the form has to have been fetched before, as the fusion does.
  if (const auto fusion = FusionOf(CharName)) {
    _poolManager->CurrentActiveHero = _poolManager->Instantiated(FusedHero(*fusion));
  } else if (CharName == kNoPartner) {
    _poolManager->CurrentActiveHero = _poolManager->Instantiated(kLeadHero);
  }
}

void SelectionScript::StoryMode_Mission_Button(int mission) {
  const Encounter plan = PlanOfStoryMission(mission);
  ++_clickNumber;
  _poolManager->stages->ChooseStage(plan.stage);
  const std::optional<int> act = StoryActNumber(mission, CharName);
  // Without an act for this code no description opens, and the enemy and `ActToPlay` keep their
  // values. The click and the stage have been taken by then.
  if (!act) return;

  Run(OpenMissionDescription());
  ShowOnly(_storyMode_Description, mission);
  _poolManager->PrepareAsEnemy(plan.enemy);
  GAMECORESCRIPT::ActToPlay = *act;
}

Sequence SelectionScript::OpenMissionDescription() {
  AllowStoryBack(false);
  // Confirming becomes possible 1.2 seconds after the click, 0.2 before the folder shows and 1
  // after it.
  _storyMode_ConfirmationButton->Hide();
  co_await Seconds{0.2f};
  _storyMode_MissionDescription_Folder->Show();
  co_await Seconds{1};
  _storyMode_ConfirmationButton->Show();
}

void SelectionScript::StoryMode_CloseMissionDescription() {
  ClickNumberChecker();
  _storyMode_MissionDescription_Folder->Hide();
  AllowStoryBack(true);
}

void SelectionScript::Story_mode_Confirm() {
  // Going back would clear the stands while the mission is starting.
  AllowStoryBack(false);
  Run(StartMission());
}

Sequence StoryActLocker::OpenStoryAct() {
  for (Button* act : _StoryAct_Button) act->interactable = false;
  for (Object* lock : _missionCard_Lock) lock->Show();
  // A function is a coroutine only if its body has a `co_await`, `co_yield` or `co_return`, so
  // this wait is needed even with nothing after it.
  co_await EndOfFrame{};
}

void StoryActLocker::NeedAnotherChar() { _Notify_AnotherChar->Show(); }

void StoryActLocker::NeedOpenActBefore() { _Notify_PreviousStory->Show(); }

void StoryActLocker::WillBeUpdated() { _ToBe_Updated->Show(); }

}  // namespace pellumar
