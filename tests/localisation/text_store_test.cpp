/*
 * Checks how the text store replaces its texts step by step with those of another language, and
 * how views bring them to labels. The static LanguagePreference says what is wanted, and a copy
 * then advances with the frames until shownLanguage has caught up. Tests therefore count frames
 * exactly, and look into the store in the middle of a copy as well as at its end.
 */
#include "localisation/text_store.hpp"

#include "localisation/language_panel.hpp"
#include "localisation/text_tables.hpp"
#include "localisation/text_views.hpp"
#include "platform/ui/widgets.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

class TextStore : public SceneTest {
 protected:
  // Compares addresses, not wording: a key counts when the store hands out the very string of that
  // language's table. Equal words in two languages thus cannot be mistaken for each other.
  static int KeysIn(Language language) {
    int count = 0;
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
      count += &UserLanguageScript::Text(static_cast<TextKey>(i)) == &TableOf(language)[i];
    }
    return count;
  }

  void CopyNow(Language language) {
    // The code must be set first, as the call below takes no argument that names the language.
    UserLanguageScript::LanguagePreference = CodeOf(language);
    store.IntLanguageChanged();
  }

  Label& NewLabel() { return Root().AddChild("Label").Add<Label>("as authored"); }

  // The sum of the thirteen steps listed in the first test: 20 + 19 + 18 and so on up to 23.
  static constexpr int kTranslatedKeys = 278;
  UserLanguageScript& store = Root().AddChild("Store").Add<UserLanguageScript>();
};

TEST_F(TextStore, CopiesALanguageOverTheDefaultsInThirteenSteps) {
  EXPECT_EQ(UserLanguageScript::Text(TextKey::UIA0004), "SHARD");
  UserLanguageScript::LanguagePreference = CodeOf(Language::German);
  Root().Show();
  int copied = 0;
  for (const int keysInStep : {20, 19, 18, 19, 20, 21, 21, 23, 20, 29, 27, 18, 23}) {
    // The first 20 keys must be there before any frame has run, then 39, then 57. The running
    // total can be advanced inside the macro because it evaluates its arguments once.
    EXPECT_EQ(KeysIn(Language::German), copied += keysInStep);
    Frames();
  }
  EXPECT_EQ(UserLanguageScript::Text(TextKey::UIS0008), "Sekunden");
  EXPECT_EQ(UserLanguageScript::Text(TextKey::UIA0208), "Continue Without Saving");
}

TEST_F(TextStore, ARunningCopyChainsIntoAHigherCodeOnly) {
  Frames(3);
  UserLanguageScript::LanguagePreference = CodeOf(Language::Brazil);
  // Twelve frames in all bring the copy that was already running to its end, and the first 20 keys
  // of the new language follow at once, without a call to IntLanguageChanged.
  Frames(9);
  EXPECT_EQ(KeysIn(Language::Brazil), 20);
  // Set while Brazil is being copied. All 278 Brazilian keys still arrive and stay, so the lower
  // code is not taken up.
  UserLanguageScript::LanguagePreference = CodeOf(Language::Malay);
  Frames(40);
  EXPECT_EQ(KeysIn(Language::Brazil), kTranslatedKeys);

  // With code 0 even an explicit call leaves the texts as they are.
  UserLanguageScript::LanguagePreference = 0;
  store.IntLanguageChanged();
  Frames(40);
  EXPECT_EQ(KeysIn(Language::Brazil), kTranslatedKeys);
}

TEST_F(TextStore, OverlappingCopiesEndInTheLastLanguagePicked) {
  Frames();
  for (const Language first : kLanguages) {
    for (const Language last : kLanguages) {
      // The gaps cover a second pick in the same frame, one just after the start, and two around
      // the last of the thirteen steps. The 30 frames that follow leave room for two whole copies,
      // 26 steps.
      for (const int gap : {0, 1, 11, 12}) {
        CopyNow(first);
        Frames(gap);
        CopyNow(last);
        Frames(30);
        EXPECT_EQ(KeysIn(last), kTranslatedKeys) << CodeOf(first) << " then " << CodeOf(last) << ", " << gap;
        EXPECT_EQ(UserLanguageScript::shownLanguage, last);
      }
    }
  }
}

TEST_F(TextStore, AViewShowsTheHighestOfItsFlags) {
  struct Case {
    std::vector<TextFlag> flags;
    const char* text;
  };
  const Case cases[] = {
      {{}, "as authored"},
      {{LocksTextChanger::_continue_playing, LocksTextChanger::_open_with},
       "Continue Playing To OPEN THIS LOCK"},
      {{BackExitMenuTxtChanger::_exitgame, BackExitMenuTxtChanger::_backToFront}, "Back to Menu"},
      {{CollectionCardLanguage::_hero_mission(2, 1), CollectionCardLanguage::SelectEnemy}, "The Wanderer"},
      {{StoryPageTextChanger::_act_title(8), StoryPageTextChanger::_act_description(8)}, "The Master"},
      {{CloudSavingTxtChanger::_connected, CloudSavingTxtChanger::_attempt},
       "make sure you are connected to internet to save progress"},
      {{VyxTextChanger::QuickPlay, VyxTextChanger::Shard}, "Play Now"},
  };
  for (const Case& each : cases) {
    Label& label = NewLabel();
    auto& view = label.Owner().Add<TextView>();
    // The order of these calls must not matter: in the last case the text of the flag that was set
    // first wins.
    for (const TextFlag flag : each.flags) view.Set(flag);
    Frames();
    EXPECT_EQ(label.text, each.text);
  }
}

TEST_F(TextStore, LabelsFollowTheLanguageOnScreenAndWhenShownAgain) {
  Label &keyed = NewLabel(), &captioned = NewLabel(), &hidden = NewLabel();
  keyed.Owner().Add<VyxTextChanger>(VyxTextChanger::QuickPlay);
  captioned.Owner().Add<CaptionView>(Caption{"One", "Satu", "Satu", "Isa", "Um", "Eins"});
  hidden.Owner().Add<ActTextChanger>(ActTextChanger::_no);
  Frames(20);
  EXPECT_EQ(captioned.text, "One");

  hidden.Owner().Hide();
  CopyNow(Language::Brazil);
  Frames(13);
  EXPECT_EQ(keyed.text, "Jogar");
  EXPECT_EQ(captioned.text, "Um");
  // No frame runs before the check, so the label must catch up as part of being shown.
  hidden.Owner().Show();
  EXPECT_EQ(hidden.text, "Não");
}

TEST_F(TextStore, TheWordForLanguageCycles) {
  Label& label = NewLabel();
  label.Owner().Add<LanguageTextLooper>()._langText = &label;
  Wait(2.5f);
  std::vector<std::string> seen;
  // The samples fall at 3.5, 6.5, 7.5, 10.5, 13.5, 16.5 and 19.5 s. The short third step shows
  // that Bahasa, still there at 6.5 s, has given way one second later.
  for (const float seconds : {1.f, 3.f, 1.f, 3.f, 3.f, 3.f, 3.f}) {
    Wait(seconds);
    seen.push_back(label.text);
  }
  EXPECT_THAT(seen,
              testing::ElementsAre("Bahasa", "Bahasa", "Língua", "wika", "Sprache", "Language", "Bahasa"));
}

}  // namespace
}  // namespace pellumar
