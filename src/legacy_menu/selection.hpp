// The older menu, which players know as "Story & Heroes". It keeps no record of the page that is up: the
// pages' objects are that record. Each page's operations are in its own file in pages/.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/shell/menu_controller.hpp"
#include "legacy_menu/pages/hero_pages.hpp"
#include "legacy_menu/pages/story_page.hpp"
#include "legacy_menu/pages/upgrade_page.hpp"
#include "legacy_menu/pages/versus_page.hpp"

namespace pellumar {

class AudioManagerScript;
class GAMECORESCRIPT;
class Label;
class PoolManager;
struct VyxTextChanger;

class SelectionScript : public MenuController,
                        public HeroPageObjects,
                        public StoryPageObjects,
                        public UpgradePageObjects,
                        public VersusPageObjects {
 public:
  GAMECORESCRIPT* _gameScoreScript = nullptr;
  PoolManager* _poolManager = nullptr;
  AudioManagerScript* _audioMan = nullptr;
  SoundSource* _buttonClick = nullptr;
  SoundSource* _backbuttonClick = nullptr;
  SoundSource* _cringSound = nullptr;

  Object* FrontPage = nullptr;
  Object* HeroAContainer = nullptr;  // the front page's character stands below it
  Object* _languageTab = nullptr;
  Label* _shardAvailable = nullptr;
  std::vector<VyxTextChanger*> ChangeNow;

  int _clickNumber = 0;
  std::string CharName;                      // the code of the partners on the story platforms
  bool _storyMode_PartnerOnePicked = false;  // the first has arrived, and a second may be picked
  bool _vsCharA_picked = false;
  bool _vsCharB_picked = false;
  int _vs_charIDNumber = 0;  // the candidate's versus number
  int _vs_Char_A_ID = 0;     // that of the character last fixed for side A

  void OpenLanguageTab();
  // "Cring" is the ring of a confirmation.
  void CringClickNumberChecker();

  // The upgrade page.
  void GotoUpgradePage() { Run(GotoUpgradePageCoroutines()); }
  void UpgradeBackToFront();
  void Deactivate_Upgrade_Back_Button();
  void Reactivate_Upgrade_Back_Button();

  // The hero missions. Heroes, missions and partners count from 1.
  void GotoCollectionCardScreen() { Run(GotoCollectionCardScreenCoroutines()); }
  void HeroSelected(int hero) { Run(HeroSelectedCoroutines(hero)); }
  void HeroMission(int hero, int mission);
  void ConfirmMission() { Run(ConfirmMissionCoroutines()); }
  // Back by one level.
  void BackToFront();

  // The story.
  void GotoStoryMode() { Run(GotoStoryModeCoroutines()); }
  void StoryMode_char_Picked(int partner);
  void StoryMode_Discharge_1_Button();
  void StoryMode_Discharge_2_Button();
  void StoryMode_execute_Fusion_Up() { Run(StoryMode_execute_Fusion_Up_coroutines()); }
  void StoryMode_QuestionButton();
  void StoryMode_ShowExplanationPage(int page) { ShowOnly(_storyMode_ExplanationPage, page); }
  void StoryMode_Close_ExplanationButton();
  void StoryMode_OpenNextScreen();
  void StoryMode_Mission_Button(int mission);
  void StoryMode_CloseMissionDescription();
  void Story_mode_Confirm();
  void StoryMode_BackButton();
  void StoryMode_Alternate_BackButton_Function();

  // Versus.
  void GotoVersusMode() { Run(GotoVersusModeCoroutines()); }
  void Vs_Mode_Button(int character);
  void Vs_Mode_ViewSub(Side side) { Run(Vs_Mode_ViewSub_Coroutines(side)); }
  void Vs_Mode_Ok_Button();
  void Vs_Mode_Back_Button();
  void Vs_Play_Stage(Stage stage) { Run(ExecuteVsMode(stage)); }

 private:
  // Shows that one of the objects, counting from 1, and hides the others.
  static void ShowOnly(std::span<Object* const> objects, int number);

  void OnEnable() override { Run(EnableCoroutines()); }
  Sequence EnableCoroutines();
  Sequence ShowAvailableShard();

  void CountClick();
  void CountBackClick();
  void ClickNumberChecker();
  void BackClickNumberChecker();
  void StepClickCycle();

  Sequence GotoUpgradePageCoroutines();
  Sequence BackToFrontCoroutines(float delayTimeDone);
  Sequence GetCharViewMeshAndPlayAnimation();

  Sequence StartMission();
  Sequence LeaveForBattle();
  void BeginBattle();
  void DeactivateSelectionCanvasObjects();

  Sequence GotoCollectionCardScreenCoroutines();
  void ShowHeroCards();
  Sequence BackToHeroSelectionCoroutines();
  Sequence HeroSelectedCoroutines(int hero);
  Sequence DelayedConfirmationButtonActivationCoroutines();
  Sequence ConfirmMissionCoroutines();

  Sequence GotoStoryModeCoroutines();
  Sequence ClosingStoryMode_Coroutines();
  void ShowPartnerScreen();
  void AllowStoryBack(bool allowed);
  void PutExplanationAway();
  Sequence OpenMissionDescription();
  Sequence Set_Hero_AsPartner(int partner, int platform);
  Sequence WaitForSummoning();
  void OfferSecondPartners();
  void HidePartnerButtons();
  Sequence StoryMode_Discharge_coroutines();
  Sequence StoryMode_execute_Fusion_Up_coroutines();

  Sequence GotoVersusModeCoroutines();
  void ReleaseSideA();
  void ShowVersusStep(std::optional<Side> picking);
  void VersusMode_neutralize_frameColor();
  Sequence Vs_Mode_Button_Coroutines(int character);
  Sequence Vs_Mode_ViewSub_Coroutines(Side side);
  Sequence VS_OK_Coroutines();
  Sequence VsModeBackToFrontCoroutines();
  Sequence ExecuteVsMode(Stage stage);

  bool storyIsBusy_ = false;  // a partner is arriving, or the lead hero is fusing
  SequenceId partnerArrival_ = SequenceId::None;
};

}  // namespace pellumar
