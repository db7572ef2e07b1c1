// Every phase of a battle, reached by the autoplayer's taps, on every shape of screen.
#include "devtools/playtest/commands.hpp"
#include "fight/hud/dialogue.hpp"
#include "minigames/mini_game_test.hpp"
#include "progress/advert_manager.hpp"
#include "support/screen_sweep.hpp"

namespace pellumar {
namespace {

constexpr const char* kPhaseNames[]{"attack", "block", "defence", "special", "level-up"};

class BattleLayout : public MiniGameTest {
 protected:
  static const char* NameOf(Phase phase) { return kPhaseNames[static_cast<int>(phase)]; }

  static std::string PressableNow() {
    std::string names;
    for (const SeenButton& button : ReadButtons()) names += (names.empty() ? "" : " ") + button.name;
    return names.empty() ? "nothing" : names;
  }

  // From its first frame to its last, each time that what can be pressed changes, and now and then between.
  void CheckThroughout(Phase phase) {
    const MiniGame& miniGame = Open(phase);
    std::string pressable = "";
    float sinceCheck = 0;
    int tutorialChecks = 0;
    for (int step = 0; step < 120 && OpenPhase(*game.gamecore) == phase && !HasFailure(); ++step) {
      const std::string now = PressableNow();
      if (now != pressable || sinceCheck >= 2) {
        sweep.Check(fmt::format("the {} phase, {:.2f} s in, offering {}", NameOf(phase), step * kStep, now));
        pressable = now;
        sinceCheck = 0;
        tutorialChecks += miniGame.tutorialFolder && miniGame.tutorialFolder->IsActive() ? 1 : 0;
      }
      // The tutorial waits for a tap, which a perfect player gives at once.
      player.skill = miniGame.tutorialFolder && tutorialChecks < 2 ? Skill::Idle : Skill::Perfect;
      player.Play(kStep);
      sinceCheck += kStep;
    }
  }

  static constexpr float kStep = 0.25f;
  ScreenSweep sweep{*this};
};

TEST_F(BattleLayout, EveryPhaseAndThePauseFitEveryScreen) {
  for (const Phase phase : {Phase::Attack, Phase::Block, Phase::Defence, Phase::Special, Phase::LevelUp}) {
    CheckThroughout(phase);
  }
  ASSERT_TRUE(player.PlayUntil(Phase::Attack));
  Back();
  Wait(0.5f);
  sweep.Check("the pause");
  ASSERT_TRUE(Press("ContinueGame"));
}

TEST_F(BattleLayout, TheLinesAndTheEndsOfABattleFitEveryScreen) {
  GoWithoutAdverts(*this);
  ASSERT_TRUE(ReachFrontPage(*this));
  const PerSide<DialogueManager::Box>& boxes = game.gamecore->_diaManager->boxes;
  // The lines and the speakers' titles are written once, as the battle begins: one begins in each language.
  for (const Language language : kLanguages) {
    ASSERT_TRUE(ChooseLanguage(*this, language));
    ASSERT_TRUE(Press("QuickPlayNow"));
    for (const DialogueManager::Box* box : {&boxes.enemy, &boxes.hero}) {
      ASSERT_TRUE(player.PlayUntil([box] { return box->object->IsActive(); }, 60));
      const std::string speaker = box == &boxes.enemy ? "enemy" : "hero";
      Wait(1);
      sweep.Check("the " + speaker + "'s line being written", {.inItsLanguage = true});
      ASSERT_TRUE(Press("SpeedWrite"));
      Wait(0.5f);
      sweep.Check("the " + speaker + "'s whole line", {.inItsLanguage = true});
    }
    if (language == kLanguages.back()) break;
    ASSERT_TRUE(player.PlayUntil(Phase::Attack));
    Back();
    ASSERT_TRUE(Press("ToFrontAgain"));
  }

  ASSERT_EQ(player.Play().result, FightResult::Win);
  Wait(3);
  sweep.Check("the end screen of a win");

  ASSERT_TRUE(Press("ToFrontAgain"));
  ASSERT_TRUE(Press("QuickPlayNow"));
  ASSERT_EQ(Autoplayer(*this, Skill::Idle).Play().result, FightResult::Loss);
  Wait(3);
  sweep.Check("the end screen of a loss");
}

// The battles above run without adverts, which keeps this offer away, and off the cloud.
TEST_F(BattleLayout, TheOfferOfAnAdvertItsRewardAndTheOfferToSaveAgainFitEveryScreen) {
  ASSERT_TRUE(ReachFrontPage(*this));
  ASSERT_TRUE(WaitUntil([this] { return game.advertManager->_rewardAdsReady; }, 3));
  ASSERT_TRUE(Press("QuickPlayNow"));
  for (int glance = 0; glance < 60 && !FindButton("WatchAdsNow"); ++glance) {
    if (!Press("DialogueEndButton", 0)) Wait(0.5f);
  }
  Wait(0.5f);
  sweep.Check("the offer of an advert");
  ASSERT_TRUE(Press("WatchAdsNow"));
  Wait(0.5f);
  sweep.Check("the advert");
  ASSERT_TRUE(Press("CloseAdvert", 10));
  Wait(1);
  ASSERT_TRUE(ReadScreen().HasText("You Earned"));
  sweep.Check("the reward earned");  // under the pause button

  // Leaving saves, and a save that the cloud turns down is offered again.
  ASSERT_NE(player.Play().result, FightResult::Running);
  ASSERT_EQ(RunCommand(*this, "service cloud commit"), R"({"ok":true})");
  ASSERT_TRUE(Press("ToFrontAgain"));
  ASSERT_TRUE(WaitUntil([] { return FindButton("SavingGame").has_value(); }, 10));
  Wait(0.5f);
  sweep.Check("the offer to save again");
}

}  // namespace
}  // namespace pellumar
