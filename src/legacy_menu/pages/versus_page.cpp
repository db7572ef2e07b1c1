/*
 * Runs the versus page as a chain of steps: side A's character, side B's, the stage, and then the
 * fight. `_vsCharA_picked` and `_vsCharB_picked` hold the step, and `_vs_charIDNumber` the
 * candidate that was tapped last. A tap puts the candidate on its platform at once, and OK only
 * moves the step on. Back undoes one step at a time and leaves the page from the first.
 */
#include "legacy_menu/pages/versus_page.hpp"

#include "fight/battle/state_machine.hpp"
#include "fight/hud/gate.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"
#include "platform/audio/sound.hpp"

namespace pellumar {
namespace {

constexpr PerSide<Colour> kCandidateColour{{0, 0.5f, 1, 1}, {1, 0, 0, 1}};
constexpr int kUsualOpponent = Enemy('A').character;

}  // namespace

Sequence SelectionScript::GotoVersusModeCoroutines() {
  CountClick();
  FrontPage->Hide();
  _vs_charIDNumber = 0;
  _vsCharB_picked = false;
  ReleaseSideA();
  _versusMode_Back_Button->interactable = false;
  co_await Seconds{0.5f};
  _gateControl->CloseGate();
  VersusMode_neutralize_frameColor();
  co_await EndOfFrame{};
  co_await Seconds{1.5f};
  VersusPage->Show();
  co_await Seconds{0.2f};
  _gateControl->OpenGate();
  // The lead is offered as the first candidate through the same path as a tap, so it also counts
  // as a click.
  Vs_Mode_Button(kLeadHeroNumber);
  co_await Seconds{1.5f};
  _versusMode_Back_Button->interactable = true;
}

void SelectionScript::ReleaseSideA() {
  _vsCharA_picked = false;
  // Versus numbers start at 1, and 0 means that side A has not been confirmed yet. The number is
  // kept after the release; enabling the same button again changes nothing.
  if (_vs_Char_A_ID != 0) _versusMode_Character[_vs_Char_A_ID - 1].CharButton->interactable = true;
  ShowVersusStep(Side::Hero);
}

// What every step starts with: no OK and no forms. Without a side to pick, it is the stage's turn.
void SelectionScript::ShowVersusStep(std::optional<Side> picking) {
  _versusMode_Ok_Button->Owner().Hide();
  for (const Side side : kSides) {
    _versusMode_Char_Form_Button[side]->Hide();
    _versusMode_Form_Container[side]->Hide();
  }
  // An empty optional equals neither side, so at the stage's turn both texts are hidden.
  _versusMode_text_Select_Hero->SetShown(picking == Side::Hero);
  _versusMode_text_Select_Opponent->SetShown(picking == Side::Enemy);
  _versusMode_MiddleButton_Container->SetShown(picking.has_value());
  _versusMode_Stage_Selection_Container->SetShown(!picking);
}

void SelectionScript::VersusMode_neutralize_frameColor() {
  for (const VersusCharacter& character : _versusMode_Character) character.Picture_Frame->colour = kWhite;
}

void SelectionScript::Vs_Mode_Button(int character) {
  CountClick();
  Run(Vs_Mode_Button_Coroutines(character));
}

Sequence SelectionScript::Vs_Mode_Button_Coroutines(int character) {
  // One set of buttons serves both sides: the pick goes to side A until that side is confirmed.
  const Side side = _vsCharA_picked ? Side::Enemy : Side::Hero;
  _vs_charIDNumber = character;
  // This also hides OK, which returns two frames later, once the candidate is on the platform.
  ShowVersusStep(side);
  _poolManager->VsMode_ToPlatform(side, character);
  _versusMode_Char_Form_Button[side]->Show();
  VersusMode_neutralize_frameColor();
  co_await EndOfFrame{};
  co_await EndOfFrame{};
  if (_vs_charIDNumber != character) co_return;  // another finger has picked another
  _versusMode_Character[character - 1].Picture_Frame->colour = kCandidateColour[side];
  _versusMode_Ok_Button->Owner().Show();
}

Sequence SelectionScript::Vs_Mode_ViewSub_Coroutines(Side side) {
  const auto showFormsOf = [](const VersusCharacter& character, bool shown) {
    // The forms are switched for both sides together, since only the container of the side being
    // picked is shown.
    for (const Side each : kSides) character.Sub_Selection[each]->SetShown(shown);
  };
  CountClick();
  _versusMode_Char_Form_Button[side]->Hide();
  // Locked while the form lists change over two frames, so that no step can begin in between.
  _versusMode_Back_Button->interactable = _versusMode_Ok_Button->interactable = false;
  for (const VersusCharacter& character : _versusMode_Character) showFormsOf(character, false);
  co_await EndOfFrame{};
  if (_vs_charIDNumber != 0) showFormsOf(_versusMode_Character[_vs_charIDNumber - 1], true);
  co_await EndOfFrame{};
  _versusMode_Form_Container[side]->Show();
  _versusMode_Back_Button->interactable = _versusMode_Ok_Button->interactable = true;
}

void SelectionScript::Vs_Mode_Ok_Button() {
  CountClick();
  // The sound plays when it is enabled, so it is heard only on the OK that leads to the stages.
  // The first OK disables it.
  _selectStageAudio->SetEnabled(_vsCharA_picked);
  if (_vsCharA_picked) {
    ShowVersusStep(std::nullopt);
    _vsCharB_picked = true;
  } else {
    ShowVersusStep(Side::Enemy);
    // Recorded before the sequence below, which uses it to lock that character's button.
    _vs_Char_A_ID = _vs_charIDNumber;
    Run(VS_OK_Coroutines());
  }
}

// There is one instance of each character, so side A's cannot be picked again.
Sequence SelectionScript::VS_OK_Coroutines() {
  // Has to come before the pick below, which reads this flag to choose side B.
  _vsCharA_picked = true;
  co_await EndOfFrame{};
  _versusMode_Character[_vs_Char_A_ID - 1].CharButton->interactable = false;
  co_await EndOfFrame{};
  // Offers a first opponent: the usual one, or the lead if side A has taken the usual one, whose
  // button is now locked.
  co_await Vs_Mode_Button_Coroutines(_vs_Char_A_ID == kUsualOpponent ? kLeadHeroNumber : kUsualOpponent);
}

void SelectionScript::Vs_Mode_Back_Button() {
  CountBackClick();
  _selectStageAudio->Disable();
  if (_vsCharB_picked) {
    _vsCharB_picked = false;
    ShowVersusStep(Side::Enemy);
    // The opponent is still on the platform, and `ShowVersusStep` has just hidden OK, so it is
    // shown again to allow confirming without a new pick.
    _versusMode_Ok_Button->Owner().Show();
    VersusMode_neutralize_frameColor();
  } else if (_vsCharA_picked) {
    _poolManager->VsMode_Clear_Platform(Side::Enemy);
    ReleaseSideA();
    Vs_Mode_Button(kLeadHeroNumber);
  } else {
    Run(VsModeBackToFrontCoroutines());
  }
}

Sequence SelectionScript::VsModeBackToFrontCoroutines() {
  _gateControl->CloseGate();
  co_await Seconds{1.5f};
  for (const Side side : kSides) _poolManager->VsMode_Clear_Platform(side);
  co_await Seconds{0.2f};
  // The platforms are cleared first, since the front page's character may be standing on one of
  // them and exists only once.
  _poolManager->BringHeroToFrontPage();
  FrontPage->Show();
  VersusPage->Hide();
  _gateControl->OpenGate();
}

Sequence SelectionScript::ExecuteVsMode(Stage stage) {
  _poolManager->stages->ChooseStage(stage);
  CringClickNumberChecker();
  // The act and the stage are set before the wait, and the fighters are handed over after it, just
  // before the battle begins.
  GAMECORESCRIPT::ActToPlay = kVersusAct;
  Run(DisableAllActCouroutines());
  _versusMode_Back_Button->interactable = false;
  co_await LeaveForBattle();
  _poolManager->SetCharactersToVSModeACT();
  BeginBattle();
}

}  // namespace pellumar
