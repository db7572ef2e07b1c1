// The main menu's controller: its start, its pages, and the jokers and adverts that page clicks bring.
#pragma once

#include <array>

#include "frontend/shell/menu_controller.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class BrolvexAds;
class CharCollectorScript;
class GAMECORESCRIPT;
class LvlUpOptionsScript;
class NewPoolManager;
class QuickPlayButton;
class VsSelectionButton;

class NewSelectionScript : public MenuController {
 public:
  Object* _frontPage = nullptr;
  Object* _vsPage = nullptr;
  Object* _collectPage = nullptr;
  Object* _collectPageA = nullptr;                       // the characters
  Object* _collectPageB = nullptr;                       // the missions of one of them
  std::array<Object*, kCharacterCount> _hero_Mission{};  // a panel for each character
  Object* _tombolLihatIklan = nullptr;                   // "watch-advert button"
  Label* _totalSpinAvailableText = nullptr;

  Object* _jokerNotif = nullptr;
  Label* _jokerCardAmount = nullptr;
  Label* _totalSpin = nullptr;
  Label* _totalJokerNow = nullptr;
  Label* jokerCounter = nullptr;  // on the front page

  BrolvexAds* _adsScript = nullptr;
  NewPoolManager* _newPool = nullptr;
  VsSelectionButton* _vsScript = nullptr;
  CharCollectorScript* _collectScript = nullptr;
  QuickPlayButton* _quickplay = nullptr;

  int _current_hero_selection_on_a_mission = 1;

  // The page buttons. Each counts as a click.
  void ToCharacterVSSelection();
  void ToCollectionMode();
  void BackToFront();
  void PickACharToOpen();
  // From a character's missions, with that character still picked.
  void BackToCharacters();

  // "Turn on the advert button" and "watch an advert for more spins".
  void HidupkanTombolIklan() { _tombolLihatIklan->Show(); }
  void LihatIklanUntukTambahSpin() { Run(LihatIklanUntukTambahSpinCoroutines()); }
  void BackFromRewardAds();

  void ShowWallet();

 private:
  enum class Page { Front, Versus, Characters, Missions };

  void OnEnable() override { Run(EnableCoroutines()); }
  void OnDisable() override;

  Sequence EnableCoroutines();
  Sequence SpinNumberUpdater();
  Sequence CloseAllMissionOptionsAndOpenTheCorrectOne();
  Sequence LihatIklanUntukTambahSpinCoroutines();
  void ShowPage(Page page);
  void ClickNumberCheck();
  void AwardJokers();

  GAMECORESCRIPT* _gamecore = nullptr;
  LvlUpOptionsScript* _lvlUpScript = nullptr;
  int clicknumber = 0;  // since the last interstitial advert
};

}  // namespace pellumar
