// The older menu, played by taps through the whole scene.
#include <gmock/gmock.h>

#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/playtest.hpp"
#include "fight/battle/act.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/fighters/fighter.hpp"
#include "fight/fighters/spawner.hpp"
#include "legacy_menu/roster/pool_manager.hpp"
#include "legacy_menu/selection.hpp"
#include "localisation/language_panel.hpp"
#include "localisation/text_store.hpp"
#include "platform/animation/animator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "support/front_page.hpp"

namespace pellumar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The fixture is itself the running game, so each test has its own scene and begins on the older
// menu's front page.
class OlderMenu : public testing::Test, public Playtest {
 protected:
  void SetUp() override {
    GoWithoutAdverts(*this);
    ASSERT_TRUE(ReachFrontPage(*this));
    ASSERT_TRUE(PressAll({"OpenOlderMenu"}) && WaitFor("GotoStoryMode"));
  }

  // Stops at the first button that cannot be pressed and names it. The short wait after each press
  // lets the page react before the next.
  testing::AssertionResult PressAll(std::initializer_list<std::string> buttons) {
    for (const std::string& button : buttons) {
      if (!Press(button)) return testing::AssertionFailure() << button << " could not be pressed";
      Wait(0.1f);
    }
    return testing::AssertionSuccess();
  }

  // For pages that come up behind a gate, where a button is missing until the gate has opened.
  bool WaitFor(const std::string& button) {
    return WaitUntil([&] { return FindButton(button).has_value(); });
  }

  // Ends in English again.
  void ExpectEveryTextToFit() {
    // Goes backwards because English comes first in the list. Checks for English words after this
    // call depend on that order.
    for (auto language = kLanguages.rbegin(); language != kLanguages.rend(); ++language) {
      game.languagePanel->Changeto(*language);
      Wait(0.3f);
      for (const SeenText& text : ReadScreen().texts) EXPECT_FALSE(text.clipped) << text.text;
    }
  }

  // The models of the fighters that are drawn.
  static std::vector<std::string> OnShow() {
    std::vector<std::string> models;
    for (const MeshRenderer* mesh : MeshRenderer::Running()) {
      if (mesh->Owner().Find<PlayerScript>()) models.push_back(mesh->Owner().Name());
    }
    return models;
  }

  // Gives the first shown stage in the spawner's list, or an empty text if none is shown.
  std::string StageOnShow() const {
    for (const StageSwitcher::Scenery& stage : game.spawner->_stageMoldkin) {
      if (stage.object->IsShown()) return stage.object->Name();
    }
    return "";
  }

  // Plays the battle that is starting to its end screen, and goes back to the menu.
  void Win(const std::string& hero, const std::string& enemy, const std::string& stage) {
    // A failed ASSERT here leaves only this function, so the callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well. The fighters are checked twice at the attack phase,
    // as what is drawn and as what the battle holds.
    Autoplayer player(*this, Skill::Perfect);
    ASSERT_TRUE(player.PlayUntil(Phase::Attack));
    EXPECT_THAT(OnShow(), UnorderedElementsAre(hero, enemy));
    EXPECT_EQ(game.act->_char_Player->Name(), hero);
    EXPECT_EQ(game.act->_char_Enemy->Name(), enemy);
    EXPECT_EQ(player.Play().result, FightResult::Win);
    EXPECT_EQ(StageOnShow(), stage);  // a special attack has come and gone by now
    // GotoStoryMode belongs to the older menu, so finding it proves that the battle came back to
    // the right one.
    ASSERT_TRUE(PressAll({"ToFrontAgain"}) && WaitFor("GotoStoryMode"));
  }

  // Bound after the Playtest base is built, which has to have set olderMenu by then.
  SelectionScript& menu = *game.olderMenu;
};

TEST_F(OlderMenu, EachKindOfBattleIsPlayedAndReturnsToTheMenuThatStartedIt) {
  // As a mission of the current menu leaves them.
  game.act->_withCustomData = game.act->_customIntro = game.act->GameCanLevelUp = true;
  // Anything but 1, so that the 1 expected after the battle shows a reset.
  game.act->_addedDifficulties = 3;

  ASSERT_TRUE(PressAll({"GotoCollectionCardScreen", "HeroSelected:3", "HeroMission:3-3", "ConfirmMission"}));
  // The number fits acts that run through the heroes with three missions each: two heroes before
  // this one make 6, and mission 3 gives 9.
  EXPECT_EQ(GAMECORESCRIPT::ActToPlay, 9);
  ASSERT_NO_FATAL_FAILURE(Win("3b", "10c", "metal"));
  EXPECT_FALSE(game.act->_withCustomData || game.act->_customIntro || game.act->GameCanLevelUp);
  EXPECT_EQ(game.act->_addedDifficulties, 1);
  EXPECT_THAT(OnShow(), ElementsAre("8a"));

  ASSERT_TRUE(PressAll({"GotoStoryMode", "StoryMode_char_Picked:5", "StoryMode_char_Picked:4",
                        "StoryMode_execute_Fusion_Up", "StoryMode_OpenNextScreen",
                        "StoryMode_Mission_Button:8", "Story_mode_Confirm"}));
  // Partners 5 and 4 fuse into DE, with which story mission 8 is act 26; with F it would be 27.
  EXPECT_EQ(GAMECORESCRIPT::ActToPlay, 26);
  ASSERT_NO_FATAL_FAILURE(Win("fusion_de", "dark_b", "ruins"));
  EXPECT_THAT(OnShow(), ElementsAre("fusion_de"));

  // The enemy is the front page's own character, which has to be back there afterwards.
  ASSERT_TRUE(PressAll({"GotoVersusMode", "Vs_Mode_Button:8", "Vs_Mode_ViewSub:A",
                        "VsMode_Change_Sub_Char_A:9c", "Vs_Mode_Ok_Button", "Vs_Mode_ViewSub:B",
                        "VsMode_Change_Sub_Char_B:fusion_de", "Vs_Mode_Ok_Button", "Vs_Play_Stage:B"}));
  ASSERT_NO_FATAL_FAILURE(Win("9c", "fusion_de", "desert"));
  EXPECT_THAT(OnShow(), ElementsAre("fusion_de"));

  ASSERT_TRUE(PressAll({"OpenCurrentMenu"}) && WaitFor("QuickPlayNow"));
  // The current menu's own pair has to be drawn again, with nothing left over from the older menu.
  EXPECT_THAT(OnShow(), UnorderedElementsAre(game.spawner->generatedHero->Name(),
                                             game.spawner->generatedEnemy->Name()));
  ASSERT_TRUE(PressAll({"QuickPlayNow"}));
  // Either result will do, as long as the fight comes to an end.
  EXPECT_NE(Autoplayer(*this, Skill::Perfect).Play().result, FightResult::Running);
  EXPECT_TRUE(PressAll({"ToFrontAgain"}) && WaitFor("QuickPlayNow"));
}

// Level 1 against 2, and 2 against 4; level 2 against 3 is won above.
TEST_F(OlderMenu, TheMissionsAgainstAHigherLevelCanBeWon) {
  ASSERT_TRUE(PressAll({"GotoCollectionCardScreen", "HeroSelected:1", "HeroMission:1-2", "ConfirmMission"}));
  ASSERT_NO_FATAL_FAILURE(Win("1a", "9b", "desert"));
  ASSERT_TRUE(PressAll({"GotoCollectionCardScreen", "HeroSelected:6", "HeroMission:6-2", "ConfirmMission"}));
  ASSERT_NO_FATAL_FAILURE(Win("6b", "12c", "metal"));
}

TEST_F(OlderMenu, NothingCanBePressedPastTheClosingGate) {
  ASSERT_TRUE(Press("OpenCurrentMenu"));
  // Read with no wait after the press, while the gate is still closing.
  EXPECT_THAT(ReadScreen().buttons, IsEmpty());
}

TEST_F(OlderMenu, EveryHeroMissionShowsItsHeroAndBriefingInEveryLanguage) {
  ASSERT_TRUE(PressAll({"GotoCollectionCardScreen"}));
  for (int hero = 1; hero <= kPartnerCount; ++hero) {
    ASSERT_TRUE(PressAll({fmt::format("HeroSelected:{}", hero)}));
    for (int mission = 1; mission <= kMissionsPerHero; ++mission) {
      ASSERT_TRUE(PressAll({fmt::format("HeroMission:{}-{}", hero, mission)}) && WaitFor("ConfirmMission"));
      // Hero 6 is shown in form b throughout and the others change to it for mission 3: 1-2 shows
      // 1a, 1-3 shows 1b and 6-1 shows 6b.
      EXPECT_THAT(OnShow(), ElementsAre(fmt::format("{}{}", hero, hero == 6 || mission == 3 ? 'b' : 'a')));
      ExpectEveryTextToFit();
      EXPECT_TRUE(ReadScreen().HasText(UserLanguageScript::Text(MissionDescriptionKey(hero, mission))));
      ASSERT_TRUE(PressAll({"ClosingDescription"}) && WaitFor("BackToFront"));
    }
    ExpectEveryTextToFit();
    ASSERT_TRUE(PressAll({"BackToFront"}));
    // Going back must take the hero off the stand, or the next hero's check would find two.
    EXPECT_THAT(OnShow(), IsEmpty());
  }
  ASSERT_TRUE(PressAll({"BackToFront"}) && WaitFor("GotoUpgradePage"));
  ExpectEveryTextToFit();
  ASSERT_TRUE(PressAll({"GotoUpgradePage"}) && WaitFor("UpgradeBackToFront"));
  ExpectEveryTextToFit();

  // The mission pages hid this hero's mesh when they changed its form.
  ASSERT_TRUE(PressAll({"UpgradeBackToFront", "GotoVersusMode", "Vs_Mode_Button:2"}));
  // The button's number is not the character's: button 2 puts up 1a.
  EXPECT_THAT(OnShow(), ElementsAre("1a"));
  ExpectEveryTextToFit();
}

TEST_F(OlderMenu, TheStoryShowsEachBriefingAndSaysWhatTheLastMissionNeeds) {
  ASSERT_TRUE(PressAll({"GotoStoryMode", "StoryMode_QuestionButton"}));
  ExpectEveryTextToFit();
  ASSERT_TRUE(PressAll({"StoryMode_ShowExplanationPage:2"}));
  ExpectEveryTextToFit();
  ASSERT_TRUE(PressAll({"StoryMode_Close_ExplanationButton", "StoryMode_OpenNextScreen"}));
  ExpectEveryTextToFit();
  // Stops before the last mission, which shows a notice in place of its briefing when the fusion
  // is missing.
  for (int mission = 1; mission < kStoryMissionCount; ++mission) {
    ASSERT_TRUE(PressAll({fmt::format("StoryMode_Mission_Button:{}", mission)}) &&
                WaitFor("Story_mode_Confirm"));
    ExpectEveryTextToFit();
    ASSERT_TRUE(PressAll({"StoryMode_CloseMissionDescription"}));
  }
  ASSERT_TRUE(PressAll({"StoryMode_Mission_Button:8"}));
  EXPECT_TRUE(ReadScreen().HasText("needs one of these fusions"));
  ASSERT_TRUE(PressAll({"CloseNotice"}));
  EXPECT_FALSE(Press("Story_mode_Confirm", 2));
  // Mission 7, the last one described above, set act 25, and the refused mission 8 must leave it
  // there.
  EXPECT_EQ(GAMECORESCRIPT::ActToPlay, 25);
}

TEST_F(OlderMenu, PartnersComeAndGoAndTheStandNeverHoldsTwo) {
  ASSERT_TRUE(PressAll({"GotoStoryMode", "StoryMode_char_Picked:1", "StoryMode_QuestionButton",
                        "StoryMode_Close_ExplanationButton"}));
  EXPECT_FALSE(FindButton("StoryMode_BackButton"));
  ASSERT_TRUE(WaitFor("StoryMode_char_Picked:2"));
  // Partner 1 joins with 2 or 3, as AB or AC, so 4 is not offered.
  EXPECT_FALSE(FindButton("StoryMode_char_Picked:4"));
  ExpectEveryTextToFit();
  ASSERT_TRUE(Press("StoryMode_Discharge_1_Button"));
  EXPECT_FALSE(FindButton("StoryMode_char_Picked:2"));  // not before the first partner's code is gone
  ASSERT_TRUE(PressAll({"StoryMode_char_Picked:1", "StoryMode_char_Picked:3"}) &&
              WaitFor("StoryMode_Discharge_2_Button"));
  EXPECT_THAT(OnShow(), UnorderedElementsAre("8a", "1a", "3a"));

  // Just before the fusion would have been offered.
  ASSERT_TRUE(PressAll({"StoryMode_Discharge_2_Button"}));
  // The offer was already on its way, and dropping the second partner has to stop it.
  EXPECT_FALSE(Press("StoryMode_execute_Fusion_Up", 1));
  // Sending the second partner away clears the first one too.
  EXPECT_THAT(OnShow(), ElementsAre("8a"));

  // Partner 6 needs no second one and fuses alone into fusion_f.
  ASSERT_TRUE(PressAll({"StoryMode_char_Picked:6", "StoryMode_execute_Fusion_Up",
                        "StoryMode_Alternate_BackButton_Function"}) &&
              WaitFor("GotoStoryMode"));
  EXPECT_THAT(OnShow(), ElementsAre("fusion_f"));
  ASSERT_TRUE(PressAll({"GotoStoryMode", "StoryMode_BackButton", "GotoUpgradePage", "UpgradeBackToFront"}) &&
              WaitFor("GotoStoryMode"));
  EXPECT_THAT(OnShow(), ElementsAre("8a"));
}

TEST_F(OlderMenu, AClearedVersusPlatformLeavesTheOtherAlone) {
  ASSERT_TRUE(PressAll({"GotoVersusMode", "Vs_Mode_Ok_Button"}));
  EXPECT_THAT(OnShow(), UnorderedElementsAre("8a", "9a"));
  EXPECT_FALSE(FindButton("Vs_Mode_Button:1"));
  ASSERT_TRUE(PressAll({"Vs_Mode_Back_Button", "Vs_Mode_Button:8", "Vs_Mode_Ok_Button"}));
  // Order is ignored, so this proves that exactly these two are drawn, not which platform each
  // has.
  EXPECT_THAT(OnShow(), UnorderedElementsAre("9a", "8a"));
  ASSERT_TRUE(PressAll({"Vs_Mode_Back_Button", "Vs_Mode_Back_Button"}) && WaitFor("GotoStoryMode"));
  EXPECT_THAT(OnShow(), ElementsAre("8a"));
}

TEST_F(OlderMenu, TheLevelUpSwapPutsTheNextFormInTheHerosPlace) {
  ASSERT_TRUE(PressAll({"GotoCollectionCardScreen", "HeroSelected:3", "HeroMission:3-1", "ConfirmMission"}));
  ASSERT_TRUE(Autoplayer(*this, Skill::Idle).PlayUntil(Phase::Attack));
  PoolManager& roster = *menu._poolManager;
  // The next hero has to be set first, as the swap takes it from this field.
  roster.NextLevelUpHero = PartnerHero(3, 'c');
  roster.ChangingLevelUpCharacter();
  Frames(4);
  // The list is complete, so 3a must be gone while the enemy 11a stays.
  EXPECT_THAT(OnShow(), UnorderedElementsAre("3c", "11a"));
  // The animator has to be the new hero's, already in its level-up state.
  EXPECT_EQ(roster.playerAnimator->StateName(), "level_up_enter");
}

}  // namespace
}  // namespace pellumar
