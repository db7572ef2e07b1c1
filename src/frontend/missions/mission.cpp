/*
 * Builds the missions from two JSON files, the book and the spoken lines, which are joined by the
 * text of a mission's key. The keys of the book are checked first; then the missions are read in
 * index order, so that a mission's place in the vector is its key's index. Checks sit next to the
 * reads, and a bad value is rejected on the JSON value that it came from. The readers then go on
 * as if the value were good, so they depend on `Reject` not returning.
 */
#include "frontend/missions/mission.hpp"

#include "frontend/menu/stage_numbers.hpp"
#include "frontend/missions/card_draw.hpp"
#include "localisation/caption_pairs.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"

namespace pellumar {
namespace {

constexpr int kCharactersWithStories = 6;
constexpr int kStoriesPerCharacter = 3;

struct DeltaField {
  std::string_view name;
  float MissionDeltas::*field;
};

// `ReadDeltas` rejects a name that has no row here. The pointer to member lets its one loop write
// to whichever float the name stands for, so a new delta needs a row and no other code in the
// reader.
constexpr DeltaField kDeltaFields[]{
    {"enemyHealth", &MissionDeltas::_statEnemyAddedHealth},
    {"enemyAttack", &MissionDeltas::_statEnemyAddedAttack},
    {"enemySpecial", &MissionDeltas::_statEnemyAddedSpecial},
    {"levelUpDownForce", &MissionDeltas::_statLvlupDownForce},
    {"heroHealth", &MissionDeltas::_playerStatAddedHealth},
    {"heroSpecial", &MissionDeltas::_playerAddedSpecial},
    {"levelUpThreshold", &MissionDeltas::_levelUpPercentage},
    {"levelUpHealth", &MissionDeltas::_levelUpAddedHealth},
    {"levelUpSpeed", &MissionDeltas::_levelUpAddedSpeed},
    {"levelUpDamage", &MissionDeltas::_levelUpAddedDamage},
    {"levelUpSpecial", &MissionDeltas::_levelUpAddedSpecialDamage},
    {"heroAttackMana", &MissionDeltas::_playerStatAttackManaRate},
    {"heroHitMana", &MissionDeltas::_playerStatHitManaRate},
    {"heroSpecialHitMana", &MissionDeltas::_playerStatSpecialHitManaRate},
    {"enemyAttackMana", &MissionDeltas::_statEnemyAttackManaRate},
    {"enemyHitMana", &MissionDeltas::_statEnemyHitManaRate},
    {"enemySpecialHitMana", &MissionDeltas::_statEnemySpecialHitManaRate},
    {"defenceSpeed", &MissionDeltas::_playerStatDefenseSpeed},
    {"defenceYellow", &MissionDeltas::_playerStatDefenseYellowSize},
    {"defenceGreen", &MissionDeltas::_playerStatDefenseGreenSize},
};

CharacterCode ReadCode(const JsonValue& value) {
  const std::optional<CharacterCode> code = CharacterCode::Parse(value.As<std::string>());
  if (!code) value.Reject("must be a character code, \"1a\" to \"14c\"");
  return *code;
}

// Both ends are allowed: with `most` at 3, the numbers 1 and 3 pass, while 0 and 4 are rejected.
int ReadNumber(const JsonValue& value, int most) {
  const int number = value.As<int>();
  if (number < 1 || number > most) value.Reject(fmt::format("must be 1 to {}", most));
  return number;
}

MissionDeltas ReadDeltas(const JsonValue& entry) {
  // Deltas that the entry leaves out keep the defaults of `MissionDeltas`.
  MissionDeltas deltas;
  for (const auto& member : entry.Members()) {
    const auto known =
        std::find_if(std::begin(kDeltaFields), std::end(kDeltaFields),
                     [&member](const DeltaField& delta) { return delta.name == member.first; });
    if (known == std::end(kDeltaFields)) member.second.Reject("is no delta");
    deltas.*known->field = member.second.As<float>();
  }
  return deltas;
}

// The wanted card is written as its character, which gives both the team and the face.
void ReadCardSpin(const JsonValue& entry, FightData& fight) {
  const int wanted = ReadNumber(entry["wanted"], kCharacterCount);
  fight._kodeBiru = TeamOf(wanted) == Team::Blue;
  fight._nomorTarget = NumberInTeam(wanted);
  fight._chanceNumber = entry.Get<int>("range");
  // The range has no limit of its own. Whether it will do depends on the wanted face as well, so
  // this check has to follow both assignments.
  if (!CanDraw(fight._nomorTarget, fight._chanceNumber)) entry["range"].Reject("cannot draw the wanted card");
}

Mission ReadMission(MissionKey key, const JsonValue& entry, const JsonValue& lines) {
  Mission mission;
  FightData& fight = mission.fight;
  fight._OpenLvlLock = key;
  fight._startChar = ReadCode(entry["hero"]);
  // Mission "3-2" can have "3a" or "3c" as its hero, but not "4a".
  if (fight._startChar.character != key.character)
    entry["hero"].Reject("must be the mission's own character");
  fight._enemyChar = ReadCode(entry["enemy"]);
  fight._enableLvlUp = entry.Has("levelUp");
  // Without a level-up the field takes the hero's own code, so the default of `FightData`, which
  // belongs to character 1, does not reach other characters' missions.
  fight._charLevelUp = fight._enableLvlUp ? ReadCode(entry["levelUp"]) : fight._startChar;
  fight._stageNumber = ReadNumber(entry["stage"], kMenuStageCount);
  fight._difficulty = entry.Get<float>("difficulty");
  if (fight._difficulty <= 0) entry["difficulty"].Reject("must be above 0");
  // In a pair of lines the enemy's comes first and the hero's second.
  fight.EnemyDialogue = ReadCaptionOfPair(lines, 0);
  fight.HeroDialogue = ReadCaptionOfPair(lines, 1);
  // A character's first mission has no spin: its cards are not read, and the target and the range
  // stay 0.
  if (key.mission > 1) ReadCardSpin(entry["cards"], fight);
  if (entry.Has("deltas")) mission.deltas = ReadDeltas(entry["deltas"]);
  if (entry.Has("story")) {
    if (key.character > kCharactersWithStories) entry["story"].Reject("is only for characters 1 to 6");
    mission.story = ReadNumber(entry["story"], kStoriesPerCharacter);
  }
  return mission;
}

}  // namespace

std::vector<Mission> ReadMissions(const JsonValue& book) {
  // The loop further down asks for the known keys only, so a surplus or misspelt key in the book
  // would go unnoticed without this pass.
  for (const auto& member : book.Members()) {
    if (!MissionKey::Parse(member.first)) member.second.Reject("is no mission key, \"1-1\" to \"14-4\"");
  }
  const JsonValue lines = JsonValue::Load("mission_lines.json");
  std::vector<Mission> missions;
  for (int index = 0; index < MissionKey::kCount; ++index) {
    const MissionKey key = MissionKey::AtIndex(index);
    missions.push_back(ReadMission(key, book[key.Text()], lines[key.Text()]));
  }
  return missions;
}

const std::vector<Mission>& Missions() {
  constexpr std::string_view kFile = "missions.json";
  return LoadOnce<std::vector<Mission>>(kFile, [kFile] { return ReadMissions(JsonValue::Load(kFile)); });
}

}  // namespace pellumar
