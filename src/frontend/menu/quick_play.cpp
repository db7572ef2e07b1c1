/*
 * Draws a stage, a hero and a form each time it is enabled, spawns the hero and then an enemy of
 * the other team, and unlocks the buttons once both stand. The spawner holds one character request
 * and one destination at a time, so the two spawns run strictly one after the other. Pressing the
 * button waits for any spawn still under way before it picks the stage and hands the pair over.
 */
#include "frontend/menu/quick_play.hpp"

#include "fight/battle/act.hpp"
#include "fight/fighters/spawner.hpp"
#include "frontend/menu/main_menu.hpp"
#include "frontend/menu/stage_numbers.hpp"
#include "frontend/shell/soft_loader.hpp"
#include "localisation/caption.hpp"
#include "localisation/text_store.hpp"
#include "localisation/ui_utils/colour_loop.hpp"
#include "platform/device.hpp"

namespace pellumar {
namespace {

constexpr Caption kLoading{"Loading", "Memuat", "Memuatkan", "Naglo-load", "Carregando", "Lädt"};
constexpr int kFirstBlueNumber = 7;

}  // namespace

// A blue number is drawn again up to twice, after the form, which makes a red hero far more likely.
QuickPlayDraw DrawQuickPlay(Random& dice) {
  QuickPlayDraw draw{.stage = dice.Int(1, kMenuStageCount + 1), .hero = dice.Int(1, 12)};
  draw.level = dice.Int(1, kFormCount + 1);
  // An 11 counts as blue here and is redrawn like 7 to 10; only one that survives both redraws is
  // turned into 1 below.
  for (int redraw = 0; redraw < 2 && draw.hero >= kFirstBlueNumber; ++redraw) draw.hero = dice.Int(1, 12);
  if (draw.hero == 6 || draw.hero == 11) draw.hero = 1;
  return draw;
}

int DrawEnemyNumber(Random& dice, int heroNumber) {
  return heroNumber >= kFirstBlueNumber ? dice.Int(1, 6) : dice.Int(7, 10);
}

void QuickPlayButton::OnEnable() {
  SetReady(false);
  _blockingCurtain->Hide();
  Run(GeneratePlayer());
}

void QuickPlayButton::SetReady(bool ready) {
  _text2ColorLoop->SetEnabled(ready);
  _text1->colour = _neutralColor;
  _quickPlayButton->interactable = ready;
  for (Button* button : pageButtons) button->interactable = ready;
  ShowCaption();
}

// Every frame, since the language may change under it.
void QuickPlayButton::ShowCaption() {
  _text1->text =
      _quickPlayButton->interactable ? UserLanguageScript::Text(TextKey::UIA0007) : kLoading.Text();
}

Sequence QuickPlayButton::GeneratePlayer() {
  // Counted before the first wait, so the first draw sees 1 below and sets up the two camera
  // parts; later draws skip that.
  ++playnumber;
  co_await EndOfFrame{};
  const QuickPlayDraw draw = DrawQuickPlay(Dice());
  stageNumber = draw.stage;
  _playerNumber = draw.hero;
  _playerLevel = draw.level;
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  if (playnumber <= 1) {
    _selectionScript->_softLoader->InstantiateControl_ActionCam_Container();
    _selectionScript->_softLoader->InstantiateControl_StageCam_Armature();
  }
  _newPoolManager->_characterDestination = _newPoolManager->_frontpage_playerside;
  _newPoolManager->_isGenerated = true;
  co_await EndOfFrame{};
  Place(_playerNumber);
  // Must stay the last step, since it calls StopSequences while this sequence is still running.
  FindEnemy();
}

void QuickPlayButton::FindEnemy() {
  StopSequences();
  _enemyNumber = DrawEnemyNumber(Dice(), _playerNumber);
  Run(GenerateEnemy());
}

Sequence QuickPlayButton::GenerateEnemy() {
  co_await EndOfFrame{};
  // The hero has to be spawned before the shared destination moves to the enemy's side.
  co_await _newPoolManager->Spawned();
  _newPoolManager->_characterDestination = _newPoolManager->_frontpage_enemyside;
  co_await EndOfFrame{};
  Place(_enemyNumber);
  co_await _newPoolManager->Spawned();
  SetReady(true);
}

void QuickPlayButton::Place(int number) {
  // The caller sets the destination first. Both fighters get the same form, and a drawn 7 asks for
  // character 8.
  _newPoolManager->_charaToSpawn = {CharacterDrawnAs(number), _playerLevel};
  _newPoolManager->GenerateChar();
}

void QuickPlayButton::QuickPlayNow() {
  // The curtain doubles as a latch: GoToStageFight shows it as its first step, so a second press
  // does nothing until the next enabling hides it.
  if (!_blockingCurtain->IsShown()) Run(GoToStageFight());
}

Sequence QuickPlayButton::GoToStageFight() {
  _blockingCurtain->Show();
  _newPoolManager->_vsAct_Script->UsePlainOptions();
  co_await Seconds{0.2f};
  co_await _newPoolManager->Spawned();  // the pair may be on its way back from another page
  _newPoolManager->ChooseStage(NumberedStage(stageNumber));
  co_await EndOfFrame{};
  _newPoolManager->SetGeneratedChar_ToPlayMode();
}

}  // namespace pellumar
