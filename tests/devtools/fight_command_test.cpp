// `fight` plays the battle and nothing else: no tap of it lands outside the battle's own buttons, or after
// the command has answered.
#include <gmock/gmock.h>

#include <set>

#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/commands.hpp"
#include "devtools/playtest/playtest.hpp"
#include "fight/battle/state_machine.hpp"
#include "frontend/shell/back_key.hpp"
#include "minigames/beat_em/beat_em.hpp"
#include "support/front_page.hpp"

namespace pellumar {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kPhaseNames[] = {"attack", "block", "defence", "special", "level-up"};

// Names each button that is pressed, whoever presses it, of all that the scene holds when it is made.
class PressWatch {
 public:
  explicit PressWatch(Object& root) { Watch(root); }

  std::vector<std::string> pressed;

 private:
  void Watch(Object& object) {
    if (auto* button = object.Find<Button>()) {
      button->onPress = [this, &object, press = std::move(button->onPress)] {
        pressed.push_back(object.Name());
        if (press) press();
      };
    }
    for (const auto& child : object.Children()) Watch(*child);
  }
};

class FightCommand : public testing::TestWithParam<IVec2> {
 protected:
  FightCommand() : run({.size = GetParam()}) {}

  // Into the attack, with its colour buttons up.
  void SetUp() override {
    GoWithoutAdverts(run);
    ASSERT_TRUE(ReachFrontPage(run));
    ASSERT_TRUE(run.Press("QuickPlayNow"));
    Autoplayer player(run, Skill::Perfect);
    ASSERT_TRUE(player.PlayUntil([&] {
      const MiniGame* attack = MiniGameOf(*run.game.gamecore, Phase::Attack);
      return attack && attack->IsRunning() &&
             FindButton(*static_cast<const BeatEmScript*>(attack)->colourButtons.buttons[0]);
    }));
  }

  void Do(const std::string& line) {
    EXPECT_THAT(RunCommand(run, line), StartsWith(R"({"ok":true)")) << line;
  }

  Playtest run;
};

// A slice of battle ends with the time that it was given, and a tap that it had decided on must not wait for
// the next command: a change of shape would carry it onto another button, as the pause button. The whole
// battle is played in slices of several lengths, each followed by a change of shape and a frame or two.
TEST_P(FightCommand, LeavesNoTapForTheNextCommand) {
  const IVec2 shape = GetParam();
  PressWatch watch(run.Root());
  int slices = 0;
  for (bool running = true; running && slices < 2000 && !HasFailure(); ++slices) {
    const std::string answer = RunCommand(
        run, fmt::format("fight {} {}", slices % 3 ? "perfect" : "average", 0.03 + 0.01 * (slices % 7)));
    running = answer.find(R"("result":"running")") != std::string::npos;
    watch.pressed.clear();
    Do(slices % 2 ? fmt::format("resize {}x{}", shape.x, shape.y)
                  : fmt::format("resize {}x{}", shape.y, shape.x));
    Do("wait 0.02");
    EXPECT_THAT(watch.pressed, IsEmpty()) << "after slice " << slices + 1;
  }
  EXPECT_FALSE(run.GetEngine().HasQuit());
  EXPECT_LT(slices, 2000) << "the battle never ended";

  // At the end screen it answers at once, and leaves Back to Menu alone.
  watch.pressed.clear();
  Do("fight perfect 1");
  Do(fmt::format("resize {}x{}", shape.y, shape.x));
  Do("wait 0.02");
  EXPECT_THAT(watch.pressed, IsEmpty()) << "at the end screen";
}

// Under the pause panel, opened by the back key, the battle's buttons are out of reach: `fight` waits, and
// presses neither them nor what lies over them, as Exit Game, which would end the program. The battle is
// paused in each phase that it comes to, just after a press of the phase's own, and then let go on.
TEST_P(FightCommand, PressesNothingUnderThePausePanel) {
  const Object& pausePanel = *run.game.gamecore->_backButton->Get<BackButtonScript>()._pausedGameContainer;
  PressWatch watch(run.Root());
  std::set<Phase> paused;
  std::size_t seen = 0;
  const auto pressedInANewPhase = [&] {
    const bool pressed = std::exchange(seen, watch.pressed.size()) < watch.pressed.size();
    const std::optional<Phase> open = OpenPhase(*run.game.gamecore);
    return pressed && open && !paused.contains(*open);
  };
  Autoplayer player(run, Skill::Perfect);
  while (!HasFailure() && player.PlayUntil(pressedInANewPhase, 300)) {
    const Phase phase = *OpenPhase(*run.game.gamecore);
    paused.insert(phase);
    Do("back");
    ASSERT_TRUE(pausePanel.IsShown());
    for (const char* skill : {"perfect", "average", "idle"}) {
      const std::string when = fmt::format("{} in the {}", skill, kPhaseNames[static_cast<int>(phase)]);
      watch.pressed.clear();
      Do(fmt::format("fight {} 1", skill));
      EXPECT_THAT(watch.pressed, IsEmpty()) << when;
      ASSERT_TRUE(pausePanel.IsShown()) << when;
      ASSERT_FALSE(run.GetEngine().HasQuit()) << when;
    }
    Do("back");
    seen = watch.pressed.size();
  }
  EXPECT_THAT(paused, testing::IsSupersetOf({Phase::Attack, Phase::Block, Phase::Special}));
  EXPECT_NE(player.Report().result, FightResult::Running);
}

// Over the menus no battle runs, and what stands there is the player's to answer, as the consent form of a
// first start: `fight` waits out its time and presses nothing.
TEST(FightCommandOutsideABattle, PressesNothing) {
  Playtest run(PlaytestOptions{});
  ASSERT_TRUE(run.WaitUntil([] { return FindButton("AcceptConsent").has_value(); }, 30));
  PressWatch watch(run.Root());
  for (const char* skill : {"perfect", "average", "idle"}) {
    EXPECT_EQ(RunCommand(run, fmt::format("fight {} 2", skill)),
              R"({"ok":true,"result":"running","seconds":2.0,"phases":[]})");
  }
  EXPECT_THAT(watch.pressed, IsEmpty());
  EXPECT_TRUE(FindButton("AcceptConsent"));
}

// 16:9, a folding phone opened, and its cover screen held sideways.
INSTANTIATE_TEST_SUITE_P(Shapes, FightCommand,
                         testing::Values(IVec2{1280, 720}, IVec2{2208, 1840}, IVec2{2268, 832}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace pellumar
