#include <set>
#include <utility>
#include <vector>

#include "fight/hud/effects_switch.hpp"
#include "fight/hud/gate.hpp"
#include "frontend/menu/quick_play.hpp"
#include "frontend/menu_test.hpp"
#include "frontend/shell/back_key.hpp"
#include "frontend/unlocks/message_box.hpp"
#include "platform/animation/animator.hpp"
#include "platform/storage/preferences.hpp"
#include "scene/kit/panels.hpp"

namespace pellumar {
namespace {

using MainMenu = MenuTest;

TEST(QuickPlayDraw, FavoursRedHeroesAndAlwaysPitsTheTeamsAgainstEachOther) {
  constexpr int kDraws = 40'000;
  Random dice(7);
  std::map<int, int> heroes;
  std::set<int> enemies, stages, levels;
  for (int draw = 0; draw < kDraws; ++draw) {
    const QuickPlayDraw pair = DrawQuickPlay(dice);
    const int hero = CharacterDrawnAs(pair.hero), enemy = CharacterDrawnAs(DrawEnemyNumber(dice, pair.hero));
    ASSERT_NE(TeamOf(hero), TeamOf(enemy));
    ++heroes[hero];
    enemies.insert(enemy);
    stages.insert(pair.stage);
    levels.insert(pair.level);
  }
  const std::map<int, int> chancesIn1331{{1, 427}, {2, 201}, {3, 201}, {4, 201}, {5, 201},
                                         {8, 25},  {9, 25},  {10, 25}, {11, 25}};
  EXPECT_EQ(heroes.size(), chancesIn1331.size());
  for (const auto& [hero, chance] : chancesIn1331)
    EXPECT_NEAR(heroes[hero] * 1331. / kDraws, chance, 10) << hero;
  EXPECT_THAT(enemies, testing::ElementsAre(1, 2, 3, 4, 5, 8, 9, 10));
  EXPECT_THAT(stages, testing::ElementsAre(1, 2, 3)) << "never the fourth stage";
  EXPECT_THAT(levels, testing::ElementsAre(1, 2, 3));
}

TEST(Splash, GivesWayToTheMenuAfterFourSeconds) {
  Playtest run;
  run.Wait(3.9f);
  EXPECT_FALSE(run.game.selection.IsShown());
  run.Wait(0.2f);
  EXPECT_TRUE(run.game.selection.IsShown());
  EXPECT_TRUE(run.game.splash.Children().empty());
}

TEST_F(MainMenu, TheQuickPlayPairComesBackFromOtherPagesAndIsTheOneThatFights) {
  const std::string hero = Standing(Side::Hero), enemy = Standing(Side::Enemy);
  EXPECT_EQ(hero.back(), enemy.back());

  ASSERT_TRUE(Press({"ToCollectionMode", "charButton:14"}));
  EXPECT_EQ(Standing(Side::Hero), "14a");
  EXPECT_EQ(Standing(Side::Enemy), "");
  // Each tap comes before the last one's fighters stand.
  ASSERT_TRUE(Press({"BackToFront", "ToCharacterVSSelection", "BackToFront", "QuickPlayNow"}));
  run->Wait(3);
  EXPECT_EQ(run->game.spawner->_fightSpace_Player->Children().at(0)->Name(), hero);
  EXPECT_EQ(run->game.spawner->_fightSpace_Enemy->Children().at(0)->Name(), enemy);
}

TEST_F(MainMenu, PageClicksTurnCountedShardsIntoAtMostTwoJokersEach) {
  run->game.saveRecord->SpinCounter = 2999;
  const struct {
    const char* button;
    int jokers, counted;
    bool notice;
  } clicks[]{{"ToCollectionMode", 3, 1999, true},
             {"BackToFront", 5, 999, true},
             {"ToCharacterVSSelection", 6, 499, true},
             {"BackToFront", 6, 499, false}};
  for (const auto& click : clicks) {
    ASSERT_TRUE(Press({click.button}));
    EXPECT_EQ(Prefs().GetInt("CurrentJoker"), click.jokers);
    EXPECT_EQ(Prefs().GetInt("SpinCounter"), click.counted);
    EXPECT_EQ(run->Press("CloseJokerNotice", 0), click.notice);
  }
}

TEST_F(MainMenu, TheNinthPageClickShowsOneAdvertAndThenThePage) {
  run = &Launch();
  ASSERT_TRUE(ReachFrontPage(*run));
  run->Wait(60);  // for the adverts to load
  const int shards = Record().CurrentSpin;
  for (int visit = 0; visit < 4; ++visit) ASSERT_TRUE(Press({"ToCollectionMode", "BackToFront"}));
  EXPECT_TRUE(Offers("QuickPlayNow"));

  ASSERT_TRUE(Press({"ToCharacterVSSelection", "CloseAdvert"}));
  EXPECT_TRUE(Offers("GoToEnemySelect"));
  EXPECT_EQ(Record().CurrentSpin, shards + 1);
}

TEST_F(MainMenu, TheBackKeyTogglesTheQuitPanelInTheMenuAndThePauseInABattle) {
  run->Back();
  EXPECT_TRUE(Offers("ExitThisApp"));
  run->Back();
  ASSERT_TRUE(Press({"QuickPlayNow"}));

  // While the gate is shut, too, the panel can be seen and pressed.
  run->Wait(1.5f);
  run->Back();
  EXPECT_TRUE(Offers("ContinueGame"));
  EXPECT_EQ(Time().timeScale, 0);
  EXPECT_FALSE(run->game.vfx->effectsObject->IsShown());
  run->Back();
  EXPECT_EQ(Time().timeScale, 1);
  EXPECT_TRUE(run->game.vfx->effectsObject->IsShown());

  ASSERT_TRUE(Press({"BackPressed", "ToFrontAgain", "ToCollectionMode"}));
}

// How far the left door of the menu's gate stands from its shut place, in doors' widths.
float MenuGateOpenness(const GameScene& game) {
  Animator::PoseAll();
  return std::abs(game.menuGate->_gateAnimation[0]->NodeMatrices()[0][3].x) / kGateDoorSize.x;
}

// A battle's start from the menus: the taps that lead to it, and the one that starts it.
struct BattleStart {
  const char* name;
  std::vector<std::string> before;
  std::string start;
};

const BattleStart kBattleStarts[]{
    {"Play Now", {}, "QuickPlayNow"},
    {"the versus page's stage",
     {"ToCharacterVSSelection", "GoToEnemySelect", "ToStageSelect"},
     "ChooseStage:C"},
    {"a mission's start", {"ToCollectionMode", "PickACharToOpen", "SendFightData:1-1"}, "ConfirmationButton"},
};

// Pressed from the frame of the start until the doors of the gate meet, the back key is held back as taps
// are: it would open the quit panel over the gate, to be gone unanswered when the battle opens, or pause over
// the menu a battle that has not begun. Once the battle is open, it pauses as ever.
TEST_F(MainMenu, TheBackKeyWaitsForTheBattleWhileTheGateShuts) {
  bool first = true;
  for (const BattleStart& start : kBattleStarts) {
    for (const int frames : {0, 1, 2, 3, 6, 15, 25, 40}) {
      const std::string when = fmt::format("{} frames after {}", frames, start.name);
      if (!std::exchange(first, false)) Restart();
      const Object& quitPanel = *run->game.menuCanvas.Owner().GetBelow<EscapeButtonScript>()._escapeContainer;
      const Object& pausePanel =
          *run->game.gamecore->_backButton->Get<BackButtonScript>()._pausedGameContainer;
      for (const std::string& button : start.before) ASSERT_TRUE(Press({button})) << when;
      run->Wait(0.5f);
      const std::optional<Vec2> button = FindButton(start.start);
      ASSERT_TRUE(button) << when;
      run->SendTap(*button);
      if (frames == 0) run->Send({InputEvent::Kind::BackKey});
      run->Frames(std::max(frames, 1));
      if (frames > 0) {
        if (MenuGateOpenness(run->game) < 0.05f) break;  // the doors have met
        run->Back();
      }

      bool quitShown = false;
      const bool opened = run->WaitUntil([&] {
        quitShown |= quitPanel.IsShown();
        return FindButton("BackPressed").has_value();
      });
      EXPECT_FALSE(quitShown) << when;
      EXPECT_FALSE(pausePanel.IsShown()) << when;
      ASSERT_TRUE(opened) << when;
      run->Back();
      EXPECT_TRUE(Offers("ContinueGame")) << when;
      EXPECT_EQ(Time().timeScale, 0) << when;
    }
  }
}

TEST_F(MainMenu, ADelayedMessageFollowsTheFirstWithoutAGap) {
  auto& box = run->game.dialogs.GetBelow<MessageBoxScript>();
  MessageBoxScript::_messageBoxtext2 = "second";
  run->game.gamecore->ShowMessageBox();
  box.ShowDelayedMessageBox();
  run->Wait(2.9f);
  EXPECT_TRUE(ReadScreen().HasText("you unlocked"));
  run->Wait(3);
  EXPECT_TRUE(ReadScreen().HasText("second"));
  run->Wait(0.2f);
  EXPECT_FALSE(ReadScreen().HasText("second"));
}

}  // namespace
}  // namespace pellumar
