/*
 * Builds every fighter named in the roster, and checks that FindBreachOfContract reports a damaged
 * animator. Both contract tests copy the state machine from LoadFighterMotion, break one state of
 * the copy and compare the message with the expected breach.
 */
#include "fight/fighters/roster.hpp"

#include "fight/fighters/animator_contract.hpp"
#include "platform/core/json.hpp"
#include "scene/battle/fighter_template.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using RosterTest = SceneTest;

// A missing model, portrait, voice or event receiver ends the program.
TEST_F(RosterTest, EveryFighterCanBeBuilt) {
  const auto roster = JsonValue::Load("fighters/roster.json").Members();
  for (const auto& fighter : roster) Root().Instantiate(FighterTemplate(fighter.first));
  Frames(2);
  // The count is fixed here, so adding or removing a roster entry means changing it too.
  EXPECT_EQ(Root().Children().size(), 51u);
}

TEST(AnimatorContract, NamesAnEventThatTheBattleWouldWaitForInVain) {
  const FighterMotion& motion = LoadFighterMotion(false);
  // The state that loses its event need not be the one that the breach names: EndEA is taken from
  // EnemyAttack2_strike, yet EnemyAttack2 is reported.
  const struct {
    const char *state, *event, *breach;
  } cases[]{
      {"Intro", "EndIntro", "needs \"Intro\" to raise EndIntro"},
      {"Attack07", "EndAttack", "needs \"Attack07\" to raise EndAttack"},
      {"EnemyAttack2_strike", "EndEA", "needs \"EnemyAttack2\" to raise EndEA"},
  };
  for (const auto& each : cases) {
    // A fresh copy for each case keeps the breaches apart, so that an earlier one cannot be
    // reported again.
    StateMachine broken = motion.machine;
    std::erase_if(broken.states[broken.FindState(each.state)].events,
                  [&each](const AnimationEvent& event) { return event.name == each.event; });
    EXPECT_EQ(FindBreachOfContract(broken, motion.attacks), each.breach);
  }
}

TEST(AnimatorContract, NamesAStateThatWouldNotWaitForThePlayer) {
  const FighterMotion& motion = LoadFighterMotion(false);
  const struct {
    const char *state, *breach;
  } cases[]{
      {"EnemyAttack3_hold", "needs \"EnemyAttack3\" to hold until \"OpponentAttackReady\""},
      {"PlayerSpecial_hold", "needs \"PlayerSpecial\" to hold until \"SpecialAttackReady\""},
      {"level_up_generate_one", "needs \"level_up_generate_one\" to lead on by \"GenerationSuccess\""},
      {"Attack07", "needs \"Attack07\" to lead to \"Attack08\" by \"GoBE\""},
  };
  for (const auto& each : cases) {
    StateMachine broken = motion.machine;
    // Without its conditions the transition no longer waits for the named parameter. front() needs
    // the state to have at least one transition.
    broken.states[broken.FindState(each.state)].transitions.front().conditions.clear();
    EXPECT_EQ(FindBreachOfContract(broken, motion.attacks), each.breach);
  }
}

}  // namespace

}  // namespace pellumar
