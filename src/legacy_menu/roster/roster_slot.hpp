// The 46 slots of the older roster: the lead hero in seven forms, and six partners and seven enemies in
// three.
#pragma once

#include <string>

#include "progress/character_code.hpp"

namespace pellumar {

// Characters go by their versus numbers: 1 is the lead hero, 2 to 7 the partners, 8 to 14 enemies A to G.
inline constexpr int kLeadHeroNumber = 1;
inline constexpr int kPartnerCount = 6;
inline constexpr int kRosterCharacters = 14;

// The lead hero's forms after the first. The letters A to F stand for partners 1 to 6.
enum class Fusion { AB, AC, BD, CE, DE, F };
inline constexpr int kLeadHeroForms = 7;

constexpr int FormsOf(int character) { return character == kLeadHeroNumber ? kLeadHeroForms : kFormCount; }

struct RosterSlot {
  static constexpr int kCount = kLeadHeroForms + (kRosterCharacters - 1) * kFormCount;

  int character = kLeadHeroNumber;
  int form = 1;

  constexpr int Index() const {
    return (character == kLeadHeroNumber ? 0 : kLeadHeroForms + (character - 2) * kFormCount) + form - 1;
  }

  // The name of its model, portrait and statistics, such as "3b" or "fusion_ce".
  std::string ModelId() const;

  bool operator==(const RosterSlot&) const = default;
};

inline constexpr RosterSlot kLeadHero{};

constexpr RosterSlot FusedHero(Fusion fusion) { return {kLeadHeroNumber, 2 + static_cast<int>(fusion)}; }
constexpr RosterSlot PartnerHero(int partner, char form = 'a') { return {1 + partner, form - 'a' + 1}; }
constexpr RosterSlot Enemy(char letter, int form = 1) { return {2 + kPartnerCount + letter - 'A', form}; }

// A partner as its card shows it: the sixth only ever comes in its second form.
constexpr RosterSlot PartnerOnCard(int partner) { return PartnerHero(partner, partner == 6 ? 'b' : 'a'); }

}  // namespace pellumar
