#include "fight/fighters/animator_contract.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

namespace pellumar {
namespace {

constexpr std::size_t kLongestBeatEm = 30;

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

bool Raises(const StateMachine& machine, int index, std::span<const std::string_view> events, int stepsLeft) {
  const AnimationState& state = machine.states[index];
  for (const AnimationEvent& event : state.events) {
    if (!events.empty() && event.name == events.front()) events = events.subspan(1);
  }
  if (events.empty()) return true;
  return stepsLeft > 0 &&
         std::any_of(state.transitions.begin(), state.transitions.end(),
                     [&](const Transition& next) { return Raises(machine, next.to, events, stepsLeft - 1); });
}

bool LeadsTo(const AnimationState& state, int next) {
  return std::any_of(state.transitions.begin(), state.transitions.end(),
                     [next](const Transition& transition) { return transition.to == next; });
}

}  // namespace

std::optional<std::string> FindBreachOfContract(const StateMachine& machine,
                                                std::span<const std::string> attacks) {
  constexpr int kLongestChain = 3;
  if (attacks.size() < kLongestBeatEm) return fmt::format("needs {} attacks", kLongestBeatEm);
  for (const char* parameter : kParameters) {
    if (machine.FindParameter(parameter) < 0) return fmt::format("needs the parameter \"{}\"", parameter);
  }
  for (const Duty& duty : Duties(attacks)) {
    const int state = machine.FindState(duty.state);
    if (state < 0) return fmt::format("needs the state \"{}\"", duty.state);
    // An attack leads to the next, whose events must not count for it.
    const bool isAttack = std::find(attacks.begin(), attacks.end(), duty.state) != attacks.end();
    for (std::size_t count = 1; count <= duty.events.size(); ++count) {
      if (Raises(machine, state, {duty.events.data(), count}, isAttack ? 0 : kLongestChain)) continue;
      return fmt::format("needs \"{}\" to raise {}", duty.state, duty.events[count - 1]);
    }
  }
  for (std::size_t next = 1; next < attacks.size(); ++next) {
    if (LeadsTo(machine.states[machine.FindState(attacks[next - 1])], machine.FindState(attacks[next])))
      continue;
    return fmt::format("needs \"{}\" to lead to \"{}\"", attacks[next - 1], attacks[next]);
  }
  return std::nullopt;
}

}  // namespace pellumar
