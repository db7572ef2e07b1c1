/*
 * Checks a loaded animation state machine against what the battle relies on, and returns the first
 * breach as a message, or nothing. FindBreachOfContract first makes sure that the needed
 * parameters and states exist and that their events can be reached in order. FindWrongTransition
 * then looks at which parameters guard the transitions. It uses the looked-up indices without
 * testing them, so it has to come last. Both follow events through Raises, a search of limited
 * depth along the transitions.
 */
#include "fight/fighters/animator_contract.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace pellumar {
namespace {

constexpr std::size_t kLongestBeatEm = 30;
// The limit also ends the search in a machine whose transitions form a loop.
constexpr int kLongestChain = 3;  // of transitions from a state to its last event

constexpr const char* kParameters[]{"GoBE",
                                    "OpponentAttackReady",
                                    "SpecialAttackReady",
                                    "GenerationRate",
                                    "GenerationSuccess",
                                    "GenerationFailed",
                                    "ButtonPressSuccess",
                                    "ButtonPressFailed"};

// A state, and the events that it or the states that it leads to must raise, in this order.
struct Duty {
  std::string state;
  // Empty means that the state only has to exist. The views point at string literals, which
  // outlive the duty.
  std::vector<std::string_view> events{};
};

std::vector<Duty> Duties(std::span<const std::string> attacks) {
  std::vector<Duty> duties{
      {"Intro", {"EndIntro"}},
      {"PlayerSpecial", {"CamCon", "DefenseHits", "BlockingHits", "_destroy"}},
      {"player_level_up_stance", {"LevelUpIdleReady"}},
      {"level_up_generate_one", {"LevelUpSuccessEnd"}},
      {"level_up_success", {"LevelUpSuccessEnd"}},
      {"level_up_enter", {"EndPlayerEntry"}},
  };
  const auto add = [&duties](std::initializer_list<const char*> states,
                             std::vector<std::string_view> events) {
    for (const char* state : states) duties.push_back({state, events});
  };
  add({"Idle Selection", "Fight Idle", "Normal Reaction", "player_get_ready", "player_get_ready_idle",
       "blocking_idle", "blocking_light_hit", "Outro_Idle"},
      {});
  add({"EnemyAttack1", "EnemyAttack2", "EnemyAttack3"}, {"GetReaction", "EndEA"});
  add({"EABlockFailed", "EABlockSuccess", "EABlockShield", "hit_died"}, {"BlockReady"});
  add({"blocking_normal", "blocking_shield", "blocking_death"}, {"BlockingEnd"});
  add({"Outro", "Knocked_B"}, {"EndingAnimation"});
  for (const std::string& attack : attacks) duties.push_back({attack, {"GetReaction", "EndAttack"}});
  return duties;
}

// An event that a state must hold back until a parameter is set.
struct Hold {
  const char* state;
  const char* parameter;
  std::string_view event;
};

// PlayOpponentAttack and ExecutePlayerSpecial in the director set these parameters. An event that
// could come sooner would land the hit before its release.
constexpr Hold kHolds[]{
    {"EnemyAttack1", "OpponentAttackReady", "GetReaction"},
    {"EnemyAttack2", "OpponentAttackReady", "GetReaction"},
    {"EnemyAttack3", "OpponentAttackReady", "GetReaction"},
    {"PlayerSpecial", "SpecialAttackReady", "DefenseHits"},
};

constexpr const char* kLevelUpOutcomes[]{"GenerationSuccess", "GenerationFailed", "ButtonPressSuccess",
                                         "ButtonPressFailed"};

// A condition that wants the parameter to be false does not count.
bool Needs(const Transition& transition, int parameter) {
  return std::any_of(transition.conditions.begin(), transition.conditions.end(),
                     [parameter](const auto& each) { return each.parameter == parameter && each.value; });
}

template <class Test>
bool AnyTransition(const AnimationState& state, Test test) {
  return std::any_of(state.transitions.begin(), state.transitions.end(), test);
}

// Transitions that need the parameter `unset` are not taken.
bool Raises(const StateMachine& machine, int index, std::span<const std::string_view> events, int stepsLeft,
            int unset = -1) {
  // Takes the wanted events off the front as this state raises them, and hands the rest to the
  // states that follow. One path that raises them all is enough. If CamCon and DefenseHits are
  // wanted and this state raises only CamCon, DefenseHits must turn up within the steps left.
  const AnimationState& state = machine.states[index];
  for (const AnimationEvent& event : state.events) {
    if (!events.empty() && event.name == events.front()) events = events.subspan(1);
  }
  if (events.empty()) return true;
  return stepsLeft > 0 && AnyTransition(state, [&](const Transition& next) {
           return !Needs(next, unset) && Raises(machine, next.to, events, stepsLeft - 1, unset);
         });
}

// The states and parameters are known to be there.
std::optional<std::string> FindWrongTransition(const StateMachine& machine,
                                               std::span<const std::string> attacks) {
  for (const Hold& hold : kHolds) {
    const int parameter = machine.FindParameter(hold.parameter);
    // Success is the breach here: without the transitions that need the parameter, the event must
    // be out of reach. The state's own events count too, so EnemyAttack1 may not raise GetReaction
    // itself, only lead to it through OpponentAttackReady.
    if (!Raises(machine, machine.FindState(hold.state), {&hold.event, 1}, kLongestChain, parameter)) continue;
    return fmt::format("needs \"{}\" to hold until \"{}\"", hold.state, hold.parameter);
  }
  const AnimationState& generating = machine.states[machine.FindState("level_up_generate_one")];
  for (const char* outcome : kLevelUpOutcomes) {
    const int parameter = machine.FindParameter(outcome);
    // The transition must leave this very state; one further along does not count.
    if (AnyTransition(generating, [parameter](const Transition& next) { return Needs(next, parameter); }))
      continue;
    return fmt::format("needs \"{}\" to lead on by \"{}\"", generating.name, outcome);
  }
  // Starts at 1 to compare neighbours: 0 with 1, 1 with 2 and so on. The last attack needs no
  // follower.
  for (std::size_t index = 1; index < attacks.size(); ++index) {
    const auto chains = [&](const Transition& next) {
      return next.to == machine.FindState(attacks[index]) && Needs(next, machine.FindParameter("GoBE"));
    };
    if (AnyTransition(machine.states[machine.FindState(attacks[index - 1])], chains)) continue;
    return fmt::format("needs \"{}\" to lead to \"{}\" by \"GoBE\"", attacks[index - 1], attacks[index]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindBreachOfContract(const StateMachine& machine,
                                                std::span<const std::string> attacks) {
  if (attacks.size() < kLongestBeatEm) return fmt::format("needs {} attacks", kLongestBeatEm);
  for (const char* parameter : kParameters) {
    if (machine.FindParameter(parameter) < 0) return fmt::format("needs the parameter \"{}\"", parameter);
  }
  for (const Duty& duty : Duties(attacks)) {
    const int state = machine.FindState(duty.state);
    if (state < 0) return fmt::format("needs the state \"{}\"", duty.state);
    // An attack leads to the next, whose events must not count for it.
    const bool isAttack = std::find(attacks.begin(), attacks.end(), duty.state) != attacks.end();
    // Asks for one event more each time, so that the message can name the first that fails. If
    // PlayerSpecial raised BlockingHits only before DefenseHits, counts 1 and 2 would pass and 3
    // would fail, naming BlockingHits for being out of order.
    for (std::size_t count = 1; count <= duty.events.size(); ++count) {
      if (Raises(machine, state, {duty.events.data(), count}, isAttack ? 0 : kLongestChain)) continue;
      return fmt::format("needs \"{}\" to raise {}", duty.state, duty.events[count - 1]);
    }
  }
  return FindWrongTransition(machine, attacks);
}

}  // namespace pellumar
