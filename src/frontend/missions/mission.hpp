// The 56 missions, as assets/missions.json and assets/mission_lines.json have them.
#pragma once

#include <vector>

#include "fight/battle/mission_deltas.hpp"
#include "localisation/caption.hpp"
#include "progress/mission_key.hpp"

namespace pellumar {

class JsonValue;

// What a mission's button hands to the record.
struct FightData {
  CharacterCode _startChar{1, 1};
  CharacterCode _enemyChar{8, 1};
  CharacterCode _charLevelUp{1, 2};
  int _stageNumber = 1;
  bool _enableLvlUp = false;
  float _difficulty = 1.25f;
  Caption HeroDialogue{"I will win"};
  Caption EnemyDialogue{"You better get ready"};

  // The card spin that comes before missions 2 to 4.
  int _chanceNumber = 0;   // the upper end of the draw
  int _nomorTarget = 0;    // "target number": the face that is wanted
  bool _kodeBiru = false;  // "blue code": the faces are the blue team's

  MissionKey _OpenLvlLock;  // whose reward a win opens
};

struct Mission {
  FightData fight;
  MissionDeltas deltas;
  // Which of the text store's three titles and descriptions of its character it has; 0 for none.
  int story = 0;
};

// By `MissionKey::Index`. A mistake ends the start with the field that has it.
std::vector<Mission> ReadMissions(const JsonValue& book);
const std::vector<Mission>& Missions();

}  // namespace pellumar
