/*
 * Drives the language panel in a running game, by its buttons or by direct calls, and compares
 * what the player sees with what is stored. A pick shows up in the labels first and closes the
 * panel later, so the waits between the checks matter.
 */
#include "localisation/language_panel.hpp"

#include <gmock/gmock.h>

#include "localisation/text_store.hpp"
#include "support/front_page.hpp"

namespace pellumar {
namespace {

class LanguagePanel : public testing::Test, public Playtest {
 protected:
  void SetUp() override { ASSERT_TRUE(ReachFrontPage(*this)); }

  bool IsOpen() const { return game.languagePanel->Owner().IsActive(); }
};

TEST_F(LanguagePanel, APickChangesTheLabelsIsStoredAndClosesThePanel) {
  ASSERT_TRUE(Press("OpenLanguagePanel"));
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
  // The panel is still open after 1 s but gone after about 1.2 s, so the second pick lands just
  // before it closes.
  Wait(1);
  ASSERT_TRUE(Press("Changeto:2", 0));
  Wait(2);
  EXPECT_EQ(Prefs().GetInt("Language"), 2);
  EXPECT_EQ(UserLanguageScript::shownLanguage, Language::Bahasa);
}

TEST_F(LanguagePanel, ADetectedLanguageAppliesWhileThePanelIsHidden) {
  // Called without opening the panel, so the change cannot depend on the panel being active.
  game.languagePanel->Changeto(Language::Brazil);
  Wait(0.5f);
  EXPECT_EQ(UserLanguageScript::Text(TextKey::UIS0001), "Sim");
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace pellumar
