/*
 * Names a slot's model from fixed tables, the lead hero's by form alone and the others' by
 * character with the form as a letter.
 */
#include "legacy_menu/roster/roster_slot.hpp"

#include <array>

namespace pellumar {

std::string RosterSlot::ModelId() const {
  constexpr std::array<const char*, kLeadHeroForms> kLeadHeroModels{
      "8a", "fusion_ab", "fusion_ac", "fusion_bd", "fusion_ce", "fusion_de", "fusion_f"};
  constexpr std::array<const char*, kRosterCharacters - 1> kOtherModels{
      "1", "2", "3", "4", "5", "6", "9", "10", "11", "12", "13", "dark_", "14"};

  if (character == kLeadHeroNumber) return kLeadHeroModels[form - 1];
  // Character 13 in form 2 takes entry 11 and the letter b, giving "dark_b".
  return std::string(kOtherModels[character - 2]) + static_cast<char>('a' + form - 1);
}

}  // namespace pellumar
