#include "localisation/language_panel.hpp"

#include <gmock/gmock.h>

#include "devtools/playtest/playtest.hpp"
#include "localisation/text_store.hpp"

namespace pellumar {
namespace {

class LanguagePanel : public testing::Test, public Playtest {
 protected:
  LanguagePanel() {
    Wait(10);  // past the splash and the loading of the saved game
    // Over whatever else the start has put up.
    game.languagePanel->Owner().MoveUnder(game.gameCanvas.Owner(), Keep::LocalPlacement);
  }

  bool IsOpen() const { return game.languagePanel->Owner().IsActive(); }
};

TEST_F(LanguagePanel, APickChangesTheLabelsIsStoredAndClosesThePanel) {
  game.languagePanel->Open();
  ASSERT_TRUE(Press("Changeto:6"));
  Wait(0.5f);
  EXPECT_TRUE(ReadScreen().HasText("SPRACHE"));
  EXPECT_EQ(Prefs().GetInt("Language"), 6);
  Wait(0.7f);
  EXPECT_FALSE(IsOpen());

  game.languagePanel->Open();
  Back();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(UserLanguageScript::LanguagePreference, 6);
}

TEST_F(LanguagePanel, APickMadeJustAsThePanelWouldCloseStillCounts) {
  game.languagePanel->Open();
  ASSERT_TRUE(Press("Changeto:6"));
  Wait(1);
  ASSERT_TRUE(Press("Changeto:2", 0));
  Wait(2);
  EXPECT_EQ(Prefs().GetInt("Language"), 2);
  EXPECT_EQ(UserLanguageScript::shownLanguage, Language::Bahasa);
}

TEST_F(LanguagePanel, ADetectedLanguageAppliesWhileThePanelIsHidden) {
  game.languagePanel->Changeto(Language::Brazil);
  Wait(0.5f);
  EXPECT_EQ(UserLanguageScript::Text(TextKey::UIS0001), "Sim");
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace pellumar
