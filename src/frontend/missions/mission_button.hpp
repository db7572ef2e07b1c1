// What sits on a mission's button, and on its description.
#pragma once

#include "frontend/missions/launcher.hpp"
#include "localisation/text_view.hpp"

namespace pellumar {

// Its object also carries the mission's `ActStatsPatchScript`.
class MissionDataScript : public Component, public FightData {
 public:
  explicit MissionDataScript(const FightData& fight) : FightData(fight) {}

  LvlUpOptionsScript* _lvlUpScript = nullptr;

  void SendFightData() const {
    static_cast<FightData&>(*_lvlUpScript) = *this;
    static_cast<MissionDeltas&>(*_lvlUpScript) = Owner().Get<ActStatsPatchScript>();
  }
};

struct MissionTextScript : TextView {
  using TextView::TextView;

  static constexpr TextFlag _description_of_hero(int hero, int mission) {
    return {3 * hero + mission, MissionDescriptionKey(hero, mission)};
  }
};

}  // namespace pellumar
