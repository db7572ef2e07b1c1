#include <set>

#include "fight/hud/effects_switch.hpp"
#include "frontend/menu/quick_play.hpp"
#include "frontend/menu_test.hpp"
#include "frontend/unlocks/message_box.hpp"
#include "platform/storage/preferences.hpp"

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
