// The older menu's rules as tables: the hero missions, the story missions, and who can fuse with whom.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fight/stage/stage_switcher.hpp"
#include "legacy_menu/roster/roster_slot.hpp"

namespace pellumar {

inline constexpr int kMissionsPerHero = 3;
inline constexpr int kStoryMissionCount = 8;

struct Encounter {
  Stage stage;
  RosterSlot enemy;
};

struct HeroMissionPlan : Encounter {
  int act;
  RosterSlot hero;
};

// Heroes, missions and partners count from 1.
HeroMissionPlan PlanOfHeroMission(int hero, int mission);
Encounter PlanOfStoryMission(int mission);

// The last story mission takes only these, and has an act for each.
inline constexpr std::array kFinalMissionFusions{Fusion::DE, Fusion::F};

// A code names the partners on the platforms by their letters, in alphabetical order.
inline constexpr std::string_view kNoPartner = "0";
inline constexpr std::array<std::string_view, 6> kFusionCodes{"AB", "AC", "BD",
                                                              "CE", "DE", "F"};  // by `Fusion`

constexpr char LetterOfPartner(int partner) { return static_cast<char>('A' + partner - 1); }
constexpr int PartnerOfLetter(char letter) { return letter - 'A' + 1; }

std::optional<Fusion> FusionOf(std::string_view code);
// The code once that partner has joined. One who cannot fuse with the first leaves it as it is.
std::string CodeWith(std::string_view code, int partner);
// Nothing if the mission cannot be played with that code.
std::optional<int> StoryActNumber(int mission, std::string_view code);

}  // namespace pellumar
