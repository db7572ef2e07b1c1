/*
 * Plays a battle to its end at three screen sizes and looks for clipped text in every language,
 * first on the end screen and then in the dialogue box. The fight is played once for each size,
 * and its dialogue box then serves for all the fighters.
 */
#include "battle_test.hpp"
#include "fight/fighters/roster.hpp"
#include "fight/hud/dialogue.hpp"
#include "localisation/language_panel.hpp"
#include "platform/core/json.hpp"

namespace pellumar {
namespace {

class BattleScreens : public BattleTest, public testing::WithParamInterface<IVec2> {
 protected:
  BattleScreens() : BattleTest({.size = GetParam()}) {}

  void ExpectNothingCutOff() {
    for (const SeenText& seen : ReadScreen().texts) EXPECT_FALSE(seen.clipped) << seen.text;
  }
};

TEST_P(BattleScreens, EveryLineAndTheEndScreenFitInEveryLanguage) {
  StartQuickPlay();
  ASSERT_EQ(player.Play().result, FightResult::Win);
  for (const Language language : kLanguages) {
    game.languagePanel->Changeto(language);
    Wait(2);
    ExpectNothingCutOff();
  }

  battle._endScreenFolder->Hide();
  battle.AskPlayerDialogue();
  Wait(10);
  const DialogueManager::Box& box = battle._diaManager->boxes.hero;
  for (const auto& fighter : JsonValue::Load("fighters/roster.json").Members()) {
    const RosterEntry& entry = RosterEntryOf(fighter.first);
    for (const Language language : kLanguages) {
      // The texts go straight into the fields, which spares the typing by character for each
      // fighter and language.
      box.nameA->text = entry.name;
      box.nameB->text = entry.title.In(language);
      box.writer->ThisTextField->text = entry.introLine.In(language);
      // Proves that the line is on the screen, as the clipping check would pass with no text at
      // all.
      ASSERT_TRUE(ReadScreen().HasText(entry.introLine.In(language)));
      ExpectNothingCutOff();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(At, BattleScreens,
                         testing::Values(IVec2{1280, 720}, IVec2{2400, 1080}, IVec2{2048, 1536}));

}  // namespace

}  // namespace pellumar
