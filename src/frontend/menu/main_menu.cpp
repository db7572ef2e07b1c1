/*
 * Moves the menu between its front, versus, character and mission pages, and keeps the wallet
 * figures fresh. EnableCoroutines sets the menu up over several frames, then the page methods pair
 * ShowPage with the spawner and the page's own script. Most page changes end in ClickNumberCheck,
 * which turns shards into jokers, counts towards the next advert and stores the counters.
 */
#include "frontend/menu/main_menu.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/fighters/spawner.hpp"
#include "fight/registry.hpp"
#include "frontend/menu/quick_play.hpp"
#include "frontend/menu/versus_page.hpp"
#include "frontend/missions/character_picker.hpp"
#include "frontend/missions/launcher.hpp"
#include "frontend/shell/page_suspend.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "progress/advert_manager.hpp"

namespace pellumar {
namespace {

constexpr int kShardsPerJoker = 500;
constexpr int kMostJokersPerClick = 2;
constexpr int kClicksPerAdvert = 9;

}  // namespace

// So that the next showing enables them afresh.
void NewSelectionScript::OnDisable() {
  _quickplay->Disable();
  _vsScript->Disable();
  _collectScript->Disable();
}

Sequence NewSelectionScript::EnableCoroutines() {
  co_await EndOfFrame{};
  // It waits 1.5 s before first reading _gamecore, which is set two frames further down.
  Run(SpinNumberUpdater());
  ShowPage(Page::Front);
  _newPool->_enemyPlatform->Show();
  co_await EndOfFrame{};
  CountShowing();
  co_await EndOfFrame{};
  // Taken from the registry only now, because StaticScript fills it at the end of its own first
  // frame. ShowWallet needs it.
  _gamecore = StaticScript::_sceneGameCore;
  ShowWallet();
  _softLoader->SetOf_PreparingTheSelectionPage();
  co_await EndOfFrame{};
  _quickplay->Enable();
  Run(DisableAllActCouroutines());
  co_await EndOfFrame{};
  _pageSuspender->Unsuspend();
  _lvlUpScript = LvlUpOptionsScript::Registered();
}

Sequence NewSelectionScript::SpinNumberUpdater() {
  while (true) {
    co_await Seconds{1.5f};
    ShowWallet();
    co_await EndOfFrame{};
  }
}

void NewSelectionScript::ShowWallet() {
  _totalSpinAvailableText->text = std::to_string(_gamecore->_jumlahSpin);
  jokerCounter->text = std::to_string(_gamecore->_tovrane_save->CurrentJoker);
}

void NewSelectionScript::ShowPage(Page page) {
  _frontPage->SetShown(page == Page::Front);
  _vsPage->SetShown(page == Page::Versus);
  // Characters and missions share this page; parts A and B below choose between them.
  _collectPage->SetShown(page == Page::Characters || page == Page::Missions);
  _collectPageA->SetShown(page != Page::Missions);
  _collectPageB->SetShown(page == Page::Missions);
}

void NewSelectionScript::ToCharacterVSSelection() {
  ShowPage(Page::Versus);
  _newPool->SpawnForVSMode();
  _vsScript->Enable();
  ClickNumberCheck();
}

void NewSelectionScript::ToCollectionMode() {
  ShowPage(Page::Characters);
  _collectScript->Enable();
  // Heroes are numbered from 1, and the first is the pick until another is made.
  _current_hero_selection_on_a_mission = 1;
  _newPool->CollectionModeSpawn();
  ClickNumberCheck();
}

void NewSelectionScript::BackToFront() {
  // The spins are saved before the front page respawns its fighters.
  _gamecore->SaveSpinToTallybook();
  _newPool->_enemyPlatform->Show();
  ShowPage(Page::Front);
  _vsScript->Disable();
  _collectScript->Disable();
  _newPool->ReSpawnQuickPlay();
  ClickNumberCheck();
}

void NewSelectionScript::PickACharToOpen() {
  // There may have been no pick, or its character may still be on its way.
  _collectScript->NamingChar();
  _collectScript->MakeCharPictureStandardColor();
  Run(CloseAllMissionOptionsAndOpenTheCorrectOne());
  ShowPage(Page::Missions);
  ClickNumberCheck();
}

void NewSelectionScript::BackToCharacters() {
  ShowPage(Page::Characters);
  // Picks the same hero again, so that the page returns to where it was left. This step does not
  // count as a click.
  _collectScript->charButton(_current_hero_selection_on_a_mission);
}

Sequence NewSelectionScript::CloseAllMissionOptionsAndOpenTheCorrectOne() {
  for (Object* panel : _hero_Mission) panel->Hide();
  co_await EndOfFrame{};
  // The number starts at 1 and the array at 0, so hero 1 opens _hero_Mission[0]. A number of 0
  // would index before the start.
  _hero_Mission[_current_hero_selection_on_a_mission - 1]->Show();
}

void NewSelectionScript::ClickNumberCheck() {
  // Before StoreCounters, so that new jokers and the spent shards are stored on the same click.
  AwardJokers();
  // The ninth click suspends the pages for an advert and starts the count again from 0.
  if (++clicknumber >= kClicksPerAdvert) {
    _pageSuspender->SuspendingPagesForAds();
    clicknumber = 0;
  }
  _gamecore->_tovrane_save->StoreCounters();
}

void NewSelectionScript::AwardJokers() {
  SaveRecord& record = *_gamecore->_tovrane_save;
  // With 1700 shards, 3 jokers are due but 2 are given, which leaves 700; the next click gives 1
  // and leaves 200.
  const int jokers = std::min(record.SpinCounter / kShardsPerJoker, kMostJokersPerClick);
  if (jokers <= 0) return;
  // Stops at the type's limit instead of overflowing.
  record.CurrentJoker = SaturatingSum(record.CurrentJoker, jokers);
  record.SpinCounter -= jokers * kShardsPerJoker;
  _jokerCardAmount->text = std::to_string(jokers);
  _totalSpin->text = std::to_string(record.TotalSpin);
  _totalJokerNow->text = std::to_string(record.CurrentJoker);
  _jokerNotif->Show();
}

Sequence NewSelectionScript::LihatIklanUntukTambahSpinCoroutines() {
  _pageSuspender->SuspendingPagesForVideoAds();
  _tombolLihatIklan->Hide();
  _adsScript->_isEndingType = false;
  // Two frames pass between suspending the pages and asking for the advert.
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  _adsScript->ShowRewardedAds();
}

void NewSelectionScript::BackFromRewardAds() {
  _pageSuspender->Unsuspend();
  // Registered may have returned null, or the menu may not have finished setting up. The flag
  // leaves the update to that script.
  if (_lvlUpScript) _lvlUpScript->_updateSpinNumber = true;
}

}  // namespace pellumar
