/*
 * Times how a mini game opens, from its title through its tutorial to the words that lead into
 * play. The parameterised tests open a phase, wait for its tutorial, and then either let it run
 * out or tap it away and open the phase again. The last test hides a game in the middle of its
 * tutorial instead.
 */
#include "minigames/mini_game_test.hpp"

namespace pellumar {
namespace {

struct TutorialCase {
  const char* name;
  Phase phase;
  double seconds;
  int tapsToSkip;
  // How long the title stays at the second opening, when the tutorial is already done with.
  double laterTitleSeconds;
};

// GoogleTest finds this by argument-dependent lookup and makes the test's name from it, so a
// case's name must keep to letters, digits and underscores.
void PrintTo(const TutorialCase& tutorial, std::ostream* out) { *out << tutorial.name; }

class TutorialTest : public MiniGameTest, public testing::WithParamInterface<TutorialCase> {
 protected:
  MiniGame& OpenTutorial() {
    MiniGame& miniGame = Open(GetParam().phase);
    EXPECT_NEAR(SecondsUntil([&] { return miniGame.tutorialFolder->IsActive(); }), 3, 0.1);
    return miniGame;
  }
};

TEST_P(TutorialTest, RunsOutByItselfAndHandsOver) {
  const MiniGame& miniGame = OpenTutorial();
  EXPECT_NEAR(SecondsUntil([&] { return !miniGame.tutorialFolder; }), GetParam().seconds, 0.15);
  EXPECT_LT(SecondsUntil([&] { return miniGame.goText->IsActive(); }), 2.5);
}

TEST_P(TutorialTest, IsSkippedByTapsAndNeverComesBack) {
  const MiniGame& miniGame = OpenTutorial();
  for (int tap = 0; tap < GetParam().tapsToSkip; ++tap) ASSERT_TRUE(Press("SkipCounter", 0));
  EXPECT_FALSE(miniGame.tutorialFolder);

  Open(GetParam().phase);
  Frames();
  // The reference from the first opening is read again here, so both openings must yield the same
  // object.
  EXPECT_NEAR(SecondsUntil([&] { return !miniGame.titleText->IsShown(); }), GetParam().laterTitleSeconds,
              0.05);
  EXPECT_LT(SecondsUntil([&] { return miniGame.readyText->IsActive(); }), 3);
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialTest,
                         testing::Values(TutorialCase{"BeatEm", Phase::Attack, 15, 2, 0.5},
                                         TutorialCase{"Blocking", Phase::Block, 11.1, 1, 0.5},
                                         TutorialCase{"Defence", Phase::Defence, 6.8, 2, 1},
                                         TutorialCase{"LevelUp", Phase::LevelUp, 22.8, 2, 0.5}),
                         testing::PrintToStringParamName());

using OpeningTest = MiniGameTest;

TEST_F(OpeningTest, AnInterruptedTutorialStartsAgainAfterTheTitle) {
  MiniGame& beatEm = Open(Phase::Attack);
  // The tutorial comes up after about 3 s, so this stops it some 7 s into its 15.
  Wait(10);
  beatEm.Owner().Hide();
  beatEm.Owner().Show();
  EXPECT_NEAR(SecondsUntil([&] { return beatEm.tutorialFolder->IsActive(); }), 1.5, 0.1);
  Frames(2);
  EXPECT_TRUE(ReadScreen().HasText("Push The Correct Button"));
  EXPECT_FALSE(ReadScreen().HasText("Follow This Guide"));
}

}  // namespace
}  // namespace pellumar
