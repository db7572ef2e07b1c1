/*
 * Leads through the collection page in three levels: the hero cards, one hero's mission buttons
 * and one mission's description. No variable records the level; `BackToFront` reads it from which
 * objects are active, so each step has to show and hide its objects in full. Choosing a mission
 * already sets the stage, the hero, the enemy and the act, and confirming then starts what was
 * set. `CloseDescriptionScript` leads from a description back to the buttons.
 */
#include "legacy_menu/pages/hero_pages.hpp"

#include <algorithm>

#include "fight/audio/audio_manager.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/hud/gate.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"

namespace pellumar {

Sequence SelectionScript::GotoCollectionCardScreenCoroutines() {
  CountClick();
  FrontPage->Hide();
  _poolManager->BringFrontPageCharToPool();
  co_await Seconds{0.5f};
  CollectionPage->Show();
  ShowHeroCards();
  ConfirmationButtonCardCollection->Hide();
  co_await Seconds{0.2f};
  BackGameObject->Show();
  co_await Seconds{0.2f};
  BackButton->interactable = true;
}

void SelectionScript::ShowHeroCards() {
  for (const MissionPage& hero : HeroMissions) hero.page->Hide();
  HeroSelection->Show();
}

void SelectionScript::BackToFront() {
  CountBackClick();
  const auto isUp = [](const MissionPage& hero) { return hero.page->IsActive(); };
  // The innermost level is tested first: an open mission page goes back to the cards, and only
  // open cards close the gate and leave the page.
  if (std::any_of(HeroMissions.begin(), HeroMissions.end(), isUp)) {
    Run(BackToHeroSelectionCoroutines());
    MoveTo(*_poolManager->CurrentActiveHero, *_poolManager->PoolContainer);
  } else if (HeroSelection->IsActive()) {
    _gateControl->CloseGate();
    Run(BackToFrontCoroutines(2));
    CollectionPage->Hide();
    BackGameObject->Hide();
  } else {
    DeactivateSelectionCanvasObjects();
    Run(BackToFrontCoroutines(0.5f));
  }
}

Sequence SelectionScript::BackToHeroSelectionCoroutines() {
  BackButton->interactable = false;
  ShowHeroCards();
  co_await Seconds{0.2f};
  BackButton->interactable = true;
}

Sequence SelectionScript::HeroSelectedCoroutines(int hero) {
  // Heroes count from 1, so hero 1 has element 0.
  const MissionPage& missions = HeroMissions[hero - 1];
  CountClick();
  BackButton->interactable = false;
  HeroSelection->Hide();
  _audioMan->RevealSound();
  // The page may have been left on a description, so it is set back to its buttons before it is
  // shown.
  missions.MissionDesc->Hide();
  missions.MissionContainer->Show();
  missions._SelectMissionSound->Enable();
  co_await Seconds{0.3f};
  missions.page->Show();
  BackButton->interactable = true;
  // This sets `_newCalledHero`, which the next call puts on the stand, so the order matters.
  _poolManager->CallHeroToPool(PartnerOnCard(hero));
  _poolManager->BringHeroToMissionPage_PlaceA();
}

void SelectionScript::HeroMission(int hero, int mission) {
  const HeroMissionPlan plan = PlanOfHeroMission(hero, mission);
  _poolManager->stages->ChooseStage(plan.stage);
  // It sends away `_newCalledHero`, so it has to run before the next call replaces that pointer
  // with the plan's hero.
  _poolManager->TakeCurrentHeroToPool();
  _poolManager->CallHeroToPool(plan.hero);
  _poolManager->BringHeroToMissionPage_PlaceA();
  CountClick();

  const MissionPage& missions = HeroMissions[hero - 1];
  BackGameObject->Hide();
  missions.MissionContainer->Hide();
  missions.MissionDesc->Show();
  ShowOnly(missions.Desc, mission);
  Run(DelayedConfirmationButtonActivationCoroutines());

  _poolManager->PrepareAsEnemy(plan.enemy);
  GAMECORESCRIPT::ActToPlay = plan.act;
}

Sequence SelectionScript::DelayedConfirmationButtonActivationCoroutines() {
  co_await Seconds{1};
  ConfirmationButtonCardCollection->Show();
}

Sequence SelectionScript::ConfirmMissionCoroutines() {
  // The description stays up until `StartMission` has ended.
  co_await StartMission();
  ConfirmationButtonCardCollection->Hide();
  for (const MissionPage& hero : HeroMissions) hero.MissionDesc->Hide();
}

Sequence CloseDescriptionScript::OfferCloseButton() {
  CloseButton->Hide();
  co_await Seconds{1};
  CloseButton->Show();
}

Sequence CloseDescriptionScript::ClosingDescriptionCoroutines() {
  CloseButton->Hide();
  ConfirmationButton->Hide();
  _wrongButton->Play();
  co_await Seconds{0.2f};
  MissionContainer->Show();
  backButtonGameObject->Show();
  DescriptionContainer->Hide();
}

}  // namespace pellumar
