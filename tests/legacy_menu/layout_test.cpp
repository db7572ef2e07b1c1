// Every page of the older menu, reached by taps, on every shape of screen.
#include <gmock/gmock.h>

#include "legacy_menu/missions.hpp"
#include "support/front_page.hpp"
#include "support/screen_sweep.hpp"

namespace pellumar {
namespace {

class OlderMenuLayout : public testing::Test, public Playtest {
 protected:
  void SetUp() override {
    GoWithoutAdverts(*this);
    ASSERT_TRUE(ReachFrontPage(*this));
    ASSERT_TRUE(Press("OpenOlderMenu"));
    CheckTheFrontPage("the front page");
  }

  // Once its gate has opened.
  void CheckTheFrontPage(const std::string& state) {
    ASSERT_TRUE(WaitUntil([] { return FindButton("GotoStoryMode").has_value(); }, 10));
    Wait(0.5f);
    sweep.Check(state);
  }

  // A page comes up behind a gate, which lets nothing be pressed until it has opened.
  void PressAndCheck(std::initializer_list<std::string> buttons, float settle = 0.5f) {
    for (const std::string& button : buttons) {
      ASSERT_TRUE(Press(button, 10)) << button << " could not be pressed";
      ASSERT_TRUE(WaitUntil([] { return !ReadButtons().empty(); }, 10)) << "nothing came up after " << button;
      Wait(settle);
      sweep.Check("after " + button);
    }
  }

  ScreenSweep sweep{*this};
};

TEST_F(OlderMenuLayout, TheLanguagesTheHeroMissionsAndTheUpgradesFitEveryScreen) {
  PressAndCheck({"OpenLanguageTab"});
  ASSERT_TRUE(Press("CloseLanguagePanel"));
  PressAndCheck({"GotoCollectionCardScreen"});
  for (int hero = 1; hero <= kPartnerCount; ++hero) {
    PressAndCheck({fmt::format("HeroSelected:{}", hero)});
    for (int mission = 1; mission <= kMissionsPerHero; ++mission) {
      PressAndCheck({fmt::format("HeroMission:{}-{}", hero, mission)});
      ASSERT_TRUE(Press("ClosingDescription"));
    }
    ASSERT_TRUE(Press("BackToFront"));
  }
  ASSERT_TRUE(Press("BackToFront"));
  CheckTheFrontPage("the front page again");
  PressAndCheck({"GotoUpgradePage"});
}

TEST_F(OlderMenuLayout, TheStoryAndTheVersusPickFitEveryScreen) {
  PressAndCheck({"GotoStoryMode", "StoryMode_QuestionButton", "StoryMode_ShowExplanationPage:2",
                 "StoryMode_Close_ExplanationButton", "StoryMode_char_Picked:5", "StoryMode_char_Picked:4",
                 "StoryMode_execute_Fusion_Up", "StoryMode_OpenNextScreen"});
  for (int mission = 1; mission <= 8; ++mission) {
    PressAndCheck({fmt::format("StoryMode_Mission_Button:{}", mission)});
    // The last one says what it needs instead, unless the fusion has been made.
    ASSERT_TRUE(Press("StoryMode_CloseMissionDescription", 0) || Press("CloseNotice", 0)) << mission;
  }
  ASSERT_TRUE(Press("StoryMode_Alternate_BackButton_Function"));
  PressAndCheck({"GotoVersusMode", "Vs_Mode_Button:8", "Vs_Mode_ViewSub:A", "VsMode_Change_Sub_Char_A:9c",
                 "Vs_Mode_Ok_Button", "Vs_Mode_ViewSub:B", "VsMode_Change_Sub_Char_B:fusion_de",
                 "Vs_Mode_Ok_Button"});
}

}  // namespace
}  // namespace pellumar
