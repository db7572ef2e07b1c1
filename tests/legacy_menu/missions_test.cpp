/*
 * Checks the roster's numbering and models, the pairs of partners that fuse, and the act number
 * that a story mission and a fusion code lead to.
 */
#include "legacy_menu/missions.hpp"

#include <gmock/gmock.h>

#include <set>

namespace pellumar {
namespace {

TEST(OlderRoster, EachSlotHasAnIndexAndAModelOfItsOwn) {
  std::set<std::string> models;
  int index = 0;
  for (int character = 1; character <= kRosterCharacters; ++character) {
    for (RosterSlot slot{character, 1}; slot.form <= FormsOf(character); ++slot.form) {
      // Indices run on without gaps from 0 across characters and forms.
      EXPECT_EQ(slot.Index(), index++);
      models.insert(slot.ModelId());
    }
  }
  EXPECT_EQ(models.size(), 46u);
  EXPECT_EQ(FusedHero(Fusion::CE).ModelId(), "fusion_ce");
  EXPECT_EQ(PartnerOnCard(6).ModelId(), "6b");
  EXPECT_EQ(Enemy('F', 2).ModelId(), "dark_b");
  EXPECT_EQ(Enemy('G', 3).ModelId(), "14c");
}

TEST(OlderMissions, OnlyTheFivePairsJoinAndInEitherOrder) {
  std::multiset<std::string> codes;
  for (int first = 1; first <= kPartnerCount; ++first) {
    const std::string alone = CodeWith(kNoPartner, first);
    for (int second = 1; second <= kPartnerCount; ++second) {
      // A pair that does not join leaves the first code as it was. Partners 1 and 2 give AB in
      // both orders, so AB is counted twice.
      if (const std::string code = CodeWith(alone, second); code != alone) codes.insert(code);
    }
  }
  EXPECT_THAT(codes, testing::ElementsAre("AB", "AB", "AC", "AC", "BD", "BD", "CE", "CE", "DE", "DE"));
}

TEST(OlderMissions, TheLastStoryMissionTakesTwoFusionsAndTheOthersAnyHero) {
  EXPECT_EQ(StoryActNumber(1, "0"), 19);
  EXPECT_EQ(StoryActNumber(7, "AB"), 25);
  EXPECT_EQ(StoryActNumber(8, "DE"), 26);
  EXPECT_EQ(StoryActNumber(8, "F"), 27);
  // With neither DE nor F there is no act for mission 8.
  EXPECT_FALSE(StoryActNumber(8, "0"));
  EXPECT_FALSE(StoryActNumber(8, "AB"));
}

}  // namespace
}  // namespace pellumar
