/*
 * Holds the older menu's encounters in two tables and works out act numbers and partner codes from
 * them. Heroes, missions and partners are passed in as numbers, and the tables are read with 1
 * taken off, so 0 is not a valid hero or mission. Fusion codes are looked up by their text, and
 * the story's last mission uses that lookup to choose its act.
 */
#include "legacy_menu/missions.hpp"

#include <algorithm>

namespace pellumar {
namespace {

constexpr Encounter kHeroMissions[kPartnerCount][kMissionsPerHero]{
    {{Stage::City, Enemy('A', 1)}, {Stage::Desert, Enemy('A', 2)}, {Stage::Desert, Enemy('B', 2)}},
    {{Stage::City, Enemy('B', 1)}, {Stage::City, Enemy('B', 2)}, {Stage::Desert, Enemy('A', 3)}},
    {{Stage::Metal, Enemy('C', 1)}, {Stage::City, Enemy('C', 2)}, {Stage::Metal, Enemy('B', 3)}},
    {{Stage::Desert, Enemy('D', 1)}, {Stage::Desert, Enemy('D', 2)}, {Stage::Metal, Enemy('C', 3)}},
    {{Stage::City, Enemy('E', 1)}, {Stage::Desert, Enemy('E', 2)}, {Stage::Desert, Enemy('E', 3)}},
    {{Stage::Desert, Enemy('F', 1)}, {Stage::Metal, Enemy('D', 3)}, {Stage::Metal, PartnerHero(1, 'c')}},
};

constexpr Encounter kStoryMissions[kStoryMissionCount]{
    {Stage::Desert, Enemy('A', 1)}, {Stage::City, Enemy('C', 1)},  {Stage::Desert, Enemy('A', 3)},
    {Stage::City, Enemy('B', 3)},   {Stage::Metal, Enemy('C', 3)}, {Stage::Metal, Enemy('E', 3)},
    {Stage::Metal, Enemy('D', 3)},  {Stage::Ruins, Enemy('F', 2)},
};

}  // namespace

HeroMissionPlan PlanOfHeroMission(int hero, int mission) {
  // Acts are numbered hero by hero: with three missions each, mission 3 of hero 2 is 3 * 1 + 3 =
  // 6.
  return {kHeroMissions[hero - 1][mission - 1], kMissionsPerHero * (hero - 1) + mission,
          mission == kMissionsPerHero ? PartnerHero(hero, 'b') : PartnerOnCard(hero)};
}

Encounter PlanOfStoryMission(int mission) { return kStoryMissions[mission - 1]; }

std::optional<Fusion> FusionOf(std::string_view code) {
  const auto found = std::find(kFusionCodes.begin(), kFusionCodes.end(), code);
  if (found == kFusionCodes.end()) return std::nullopt;
  // The position in `kFusionCodes` becomes the enumerator, so the two must keep the same order.
  return static_cast<Fusion>(found - kFusionCodes.begin());
}

std::string CodeWith(std::string_view code, int partner) {
  std::string joined(1, LetterOfPartner(partner));
  if (code == kNoPartner) return joined;
  joined += code;
  // Sorting makes the order of choice irrelevant: "a" joined by 'c' and "c" joined by 'a' both
  // give "ac". The entries of `kFusionCodes` must have their letters in that order to be found.
  std::sort(joined.begin(), joined.end());
  // A partner that makes no known fusion is turned down, and the code stays as it was.
  return FusionOf(joined) ? joined : std::string(code);
}

std::optional<int> StoryActNumber(int mission, std::string_view code) {
  // Story acts follow the heroes' 6 * 3 = 18, so story mission 1 is act 19. The last, mission 8,
  // starts at 26 and adds one for each place further down `kFinalMissionFusions`.
  int act = kPartnerCount * kMissionsPerHero + mission;
  if (mission < kStoryMissionCount) return act;
  for (const Fusion fusion : kFinalMissionFusions) {
    // An unknown code gives an empty optional, which equals no fusion, so the loop runs out and no
    // act is returned.
    if (FusionOf(code) == fusion) return act;
    ++act;
  }
  return std::nullopt;
}

}  // namespace pellumar
