/*
 * Walks through the game by pressing named buttons, as a player would, so that menus and battles
 * load and run as in play. `PressAll` carries nearly all of it, retrying each button and closing
 * whatever has popped up over it. Every route begins at the front page, and `VisitMenus` and
 * `PlayBattle` both go back there, which lets them be called in any order. The battle flag is set
 * just around the autoplayer's run, for the frame hooks to read.
 */
#include "devtools/benchmark/tour.hpp"

#include "devtools/playtest/autoplayer.hpp"
#include "fight/battle/state_machine.hpp"
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

// How long a press may take to succeed, and also the pause after it.
constexpr float kGlance = 0.25f;  // seconds
constexpr float kPatience = 60;

}  // namespace

Tour::Tour() {
  // These flags are static, so they stay open for the rest of the process.
  UnlockFlags& opened = PlayerProgressScript::opened;
  opened.characters.fill(true);
  opened.missions.fill(true);
  opened.forms.fill(true);
}

void Tour::VisitMenus() {
  // Counts down so that the tour goes on in language 1.
  for (int language = 6; language >= 1; --language) {
    PressAll({"OpenLanguagePanel", fmt::format("Changeto:{}", language)});
    std::ignore = Press("CloseLanguagePanel", kGlance);
  }
  PressAll({"ToCharacterVSSelection"});
  for (int character = 1; character <= kCharacterCount; ++character) {
    PressAll({fmt::format("charButton:{}", character), "ChangeFormButton:A",
              fmt::format("char_Button:{}b", character), fmt::format("char_Button:{}c", character)});
  }
  PressAll({"BackToFront", "OpenOlderMenu", "GotoCollectionCardScreen", "BackToFront", "GotoUpgradePage",
            "UpgradeBackToFront", "OpenCurrentMenu"});
}

void Tour::PlayBattle(int number) {
  // Place 0 is the mission, 1 to 3 are versus battles on stages A to C, and 4 is the story. Battle
  // 7 has place 2 and is played on stage B.
  const int place = number % kBattlesInRound;
  const bool story = place == kBattlesInRound - 1;
  if (place == 0) {
    StartMission();
  } else if (story) {
    StartStory();
  } else {
    StartVersus(static_cast<char>('A' + place - 1));
  }
  inBattle_ = true;
  const FightReport report = Autoplayer(*this, Skill::Average).Play();
  inBattle_ = false;
  // A result that is still running means that the autoplayer stopped before the battle was
  // decided.
  if (report.result == FightResult::Running) Fatal("battle {} did not end", number + 1);
  PressAll({"ToFrontAgain"});
  // The story is reached through the older menu, so the current one has to be opened again for the
  // next battle.
  if (story) PressAll({"OpenCurrentMenu"});
}

// One with a card spin, a dialogue and a level-up, in the city.
void Tour::StartMission() {
  PressAll({"ToCollectionMode", "charButton:4", "PickACharToOpen", "SendFightData:4-3"});
  // Spins until the confirmation can be pressed. The wallet and the saved record are set together,
  // as the two are meant to agree, and are filled up before each spin so that it can be paid for.
  while (!Press("ConfirmationButton", 4)) {
    game.gamecore->_jumlahSpin = game.saveRecord->CurrentSpin = 1000;
    PressAll({"StartSpin", "StopSpin"});
  }
}

// The two fighters with the most triangles.
void Tour::StartVersus(char stage) {
  PressAll({"ToCharacterVSSelection", "charButton:4", "ChangeFormButton:A", "char_Button:4c",
            "GoToEnemySelect", "charButton:1", "ChangeFormButton:B", "char_Button:1c", "ToStageSelect",
            fmt::format("ChooseStage:{}", stage)});
}

// A fusion, and the one battle in the ruins.
void Tour::StartStory() {
  PressAll({"OpenOlderMenu", "GotoStoryMode", "StoryMode_char_Picked:5", "StoryMode_char_Picked:4",
            "StoryMode_execute_Fusion_Up", "StoryMode_OpenNextScreen", "StoryMode_Mission_Button:8",
            "Story_mode_Confirm"});
}

// Each button is tried until it works, and the program ends if the failed tries add up to more
// than `kPatience`. Popups are cleared after a failure, as they may be what covers the button.
void Tour::PressAll(std::initializer_list<std::string> buttons) {
  for (const std::string& button : buttons) {
    for (float waited = 0; !Press(button, kGlance); waited += kGlance) {
      if (waited > kPatience) Fatal("{} could not be pressed", button);
      ClearInterruptions();
    }
    // Gives the page time to react before the next button is looked for.
    Wait(kGlance);
  }
}

void Tour::ClearInterruptions() {
  for (const char* button : {"AcceptConsent", "CloseAdvert", "CloseJokerNotice"}) {
    // Usually none of these is showing, so a press that fails is no error, and no time is spent
    // waiting for one.
    std::ignore = Press(button, 0);
  }
}

}  // namespace pellumar
