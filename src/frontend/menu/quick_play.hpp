// Quick play. Each enabling draws a pair and a stage and puts the pair on the front page; one button starts
// their battle. It ignores the locks.
#pragma once

#include <vector>

#include "fight/side.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/widgets.hpp"
#include "progress/character_code.hpp"

namespace pellumar {

class CaptionView;
class NewPoolManager;
class NewSelectionScript;
class TextColorLoop;

// The draw works with numbers of its own: 1 to 5 are those characters, and 7 to 10 are characters 8 to 11.
struct QuickPlayDraw {
  int stage = 1;
  int hero = 1;
  int level = 1;  // the form of both
};
QuickPlayDraw DrawQuickPlay(Random& dice);
// Always of the other team.
int DrawEnemyNumber(Random& dice, int heroNumber);
constexpr int CharacterDrawnAs(int number) { return number < 7 ? number : number + 1; }

class QuickPlayButton : public Component {
 public:
  Label* _text1 = nullptr;
  Button* _quickPlayButton = nullptr;
  std::vector<Button*> pageButtons;  // they spawn characters too, so they wait for the pair as well
  NewSelectionScript* _selectionScript = nullptr;
  Object* _blockingCurtain = nullptr;
  NewPoolManager* _newPoolManager = nullptr;
  Colour _neutralColor = kWhite;
  TextColorLoop* _text2ColorLoop = nullptr;

  void QuickPlayNow();

 private:
  void OnCreate() override { SetReady(false); }
  void OnEnable() override;
  void OnDisable() override { SetReady(false); }
  void Update() override { ShowCaption(); }

  void SetReady(bool ready);
  void ShowCaption();
  Sequence GeneratePlayer();
  void FindEnemy();
  Sequence GenerateEnemy();
  void Place(int number);
  Sequence GoToStageFight();

  int stageNumber = 1;
  int _playerNumber = 1;
  int _playerLevel = 1;  // the form of both
  int _enemyNumber = 7;
  int playnumber = 0;  // draws so far
};

}  // namespace pellumar
