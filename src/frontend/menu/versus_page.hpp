// The versus page: the hero, then the enemy, each in a form of the player's choice, and then the stage.
// It is enabled for the length of a visit.
#pragma once

#include <array>

#include "fight/fighters/form_buttons.hpp"
#include "fight/side.hpp"
#include "fight/stage/stage_switcher.hpp"
#include "platform/ui/widgets.hpp"

namespace pellumar {

class VsSelectionButton : public Component, public VersusPick {
 public:
  // What each side has of the page.
  struct SideControls {
    Object* _chooseText = nullptr;
    Object* _changeForm_Button = nullptr;
    Object* _submenuContainer = nullptr;
    std::array<Object*, kCharacterCount> submenu{};  // each character's form buttons
  };

  Object* HeroChoosingButtonsContainer = nullptr;
  Object* StageChoosingButtonsContainer = nullptr;
  PerSide<SideControls> controls;
  Object* _next_button = nullptr;
  Object* _go_button = nullptr;
  Object* _backToFront_button = nullptr;
  Object* _changePlayer_button = nullptr;
  std::array<Image*, kCharacterCount> charImage{};
  Colour _yellowStandard{1, 1, 0, 1};   // unmarked
  Colour _redColor{1, 0.6f, 0.6f, 1};   // marks the hero
  Colour _blueColor{0.5f, 0.4f, 1, 1};  // and the enemy
  NewPoolManager* _newPoolManager = nullptr;

  // Picks a character, in its first form, for the side that is being chosen.
  void charButton(int character) { Run(SetOfSpawningVSChar(character)); }
  void ChangeFormButton(Side side);
  void GoToEnemySelect() { Run(GoToEnemySelectCoroutines()); }
  void ChangePlayer();
  void ToStageSelect() { ShowStages(true); }
  void BackToHeroSelection() { ShowStages(false); }
  void ChooseStage(Stage stage) { Run(StartFight(stage)); }

 private:
  void OnEnable() override { SetDefaultColor(); }
  void OnDisable() override;

  void SetDefaultColor();
  Sequence SetOfSpawningVSChar(int character);
  Sequence GoToEnemySelectCoroutines();
  Sequence StartFight(Stage stage);
  void Choose(Side side);
  void ClearChoice();
  void ShowStages(bool shown);

  PerSide<int> picked_;  // the characters on the two platforms
};

}  // namespace pellumar
