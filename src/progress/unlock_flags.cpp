/*
 * Translates between a won mission or a paid lock, the bit that stores it, and the flags that the
 * menus read. BitsOpenedBy and BitThatOpens produce bits and OpenFlagsOf decodes them, so their
 * arithmetic must stay inverse. Changing the layout would also change the meaning of bits already
 * saved.
 */
#include "progress/unlock_flags.hpp"

namespace pellumar {
namespace {

// A mission mask has three bits for each character, from bit 1; a form mask has two.
constexpr int kMissionBits = kMissionsPerCharacter - 1;
constexpr int kFormBits = kFormCount - 1;
constexpr int kFirstLockedCharacter = 3;

// The upper bits of a form mask are never won. Shards buy those of the characters.
constexpr int kFirstThirdFormBit = 15;
constexpr int kFirstSpecialBit = 20;
constexpr int kFirstCharacterBit = 24;
constexpr int kLastCharacterBit = 28;

void OpenMissionBit(Team team, int index) {
  // Bit 0 and bits past the last character are ignored, so a restore may pass all 32.
  if (index < 1 || index > kTeamSize * kMissionBits) return;
  // Bit 5 gives the second character (4 / 3 + 1) and mission 3 (4 % 3 + 2). Mission 1 has no bit,
  // as it is open from the start.
  const MissionKey next{CharacterOf(team, (index - 1) / kMissionBits + 1), (index - 1) % kMissionBits + 2};
  PlayerProgressScript::Mission_opened(next) = true;
  if (next.mission == 2) PlayerProgressScript::Player_Opened(next.character) = true;
}

void OpenFormBit(Team team, int index) {
  if (index < 1 || index > kLastCharacterBit) return;
  const auto lockedCharacter = [&](int firstBit) {
    return CharacterOf(team, kFirstLockedCharacter + index - firstBit);
  };
  // Tested from the top down, since each branch checks only the lower end of its range: 24 is
  // character 3 itself, 21 is special 1, 15 is the third form of character 3, and 4 is the third
  // form of character 2.
  if (index >= kFirstCharacterBit) {
    PlayerProgressScript::Player_Opened(lockedCharacter(kFirstCharacterBit)) = true;
  } else if (index >= kFirstSpecialBit) {
    PlayerProgressScript::opened.specials[static_cast<int>(team)][index - kFirstSpecialBit] = true;
  } else if (index >= kFirstThirdFormBit) {
    PlayerProgressScript::Var_opened({lockedCharacter(kFirstThirdFormBit), 3}) = true;
  } else {
    PlayerProgressScript::Var_opened(
        {CharacterOf(team, (index - 1) / kFormBits + 1), (index - 1) % kFormBits + 2}) = true;
  }
}

}  // namespace

UnlockFlags::UnlockFlags() {
  for (int character = 1; character <= kCharacterCount; ++character) {
    characters[character - 1] = NumberInTeam(character) < kFirstLockedCharacter;
    forms[CharacterCode{character, 1}.Index()] = true;
    for (int mission = 1; mission <= kMissionsPerCharacter; ++mission) {
      missions[MissionKey{character, mission}.Index()] = mission == 1 || NumberInTeam(character) == 1;
    }
  }
}

std::vector<UnlockBit> BitsOpenedBy(MissionKey won) {
  const bool red = TeamOf(won.character) == Team::Red;
  const int charactersBefore = NumberInTeam(won.character) - 1;
  std::vector<UnlockBit> bits;
  if (won.mission < kMissionsPerCharacter) {
    // The bit stands for the mission after the one won: mission 2 of a team's second character
    // gives 3 + 2 = 5, which opens mission 3.
    bits.push_back({red ? UnlockMask::RedMissions : UnlockMask::BlueMissions,
                    charactersBefore * kMissionBits + won.mission});
  }
  // Missions 2 and 4 win forms 2 and 3; for a team's second character these are bits 3 and 4.
  if (won.mission % 2 == 0) {
    bits.push_back(
        {red ? UnlockMask::RedForms : UnlockMask::BlueForms, charactersBefore * kFormBits + won.mission / 2});
  }
  return bits;
}

// For a team's fifth character, form 1 gives 24 + 5 - 3 = 26, the character's own lock, and form 3
// gives 4 * 2 + 3 - 1 = 10.
UnlockBit BitThatOpens(CharacterCode lock) {
  const int number = NumberInTeam(lock.character);
  Assert(lock.form > 1 || number >= kFirstLockedCharacter, "{} has no lock", lock.Text());
  return {TeamOf(lock.character) == Team::Red ? UnlockMask::RedForms : UnlockMask::BlueForms,
          lock.form == 1 ? kFirstCharacterBit + number - kFirstLockedCharacter
                         : (number - 1) * kFormBits + lock.form - 1};
}

void OpenFlagsOf(UnlockBit bit) {
  switch (bit.mask) {
    case UnlockMask::RedMissions:
      return OpenMissionBit(Team::Red, bit.index);
    case UnlockMask::BlueMissions:
      return OpenMissionBit(Team::Blue, bit.index);
    case UnlockMask::RedForms:
      return OpenFormBit(Team::Red, bit.index);
    case UnlockMask::BlueForms:
      return OpenFormBit(Team::Blue, bit.index);
  }
}

}  // namespace pellumar
