/*
 * Checks the card spin of the missions at two levels. The CardDraw tests work on the drawing
 * functions alone, and estimate from many draws what a mission costs. The CardSpin tests press the
 * menu's buttons, with Open setting the wallet and finding the mission's table, and read the cards
 * and the shard count from the game.
 */
#include "frontend/missions/card_spin.hpp"

#include "frontend/menu_test.hpp"
#include "frontend/missions/card_draw.hpp"
#include "frontend/missions/launcher.hpp"

namespace pellumar {
namespace {

// Faces are tried at both ends of their ranges: 63 and 80 give 4, and 81 gives 5. A repeated face
// turns into 1, and a repeated 1 into 2.
TEST(CardDraw, RollsFallOnTheirFacesAndNoFaceRepeats) {
  const std::pair<int, int> edges[]{{1, 1},  {21, 1}, {22, 2}, {42, 2}, {43, 3},  {62, 3},  {63, 4},
                                    {80, 4}, {81, 5}, {92, 5}, {93, 6}, {100, 6}, {101, 7}, {999, 7}};
  for (const auto& [roll, code] : edges) EXPECT_EQ(CodeOfRoll(roll), code) << roll;
  EXPECT_EQ(WithoutRepeat(4, 4), 1);
  EXPECT_EQ(WithoutRepeat(1, 1), 2);
  EXPECT_EQ(WithoutRepeat(4, 1), 4);
}

// Where a card stops after a long shuffle is where it stands after any draw of one.
TEST(CardDraw, EveryMissionCostsAboutItsLevelsShards) {
  constexpr std::array kShards{3.f, 8.f, 15.f};
  Random dice(3);
  for (const Mission& mission : Missions()) {
    // The first mission needs no card and the fourth needs three, so kShards is indexed by cards -
    // 1.
    const int cards = mission.fight._OpenLvlLock.mission - 1;
    if (cards == 0) continue;
    constexpr int kDraws = 20'000;
    int code = 0, hits = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
      // The code is carried from draw to draw, since the ban on repeats makes each draw depend on
      // the last.
      code = WithoutRepeat(CodeOfRoll(dice.Int(1, mission.fight._chanceNumber + 1)), code);
      hits += code == mission.fight._nomorTarget;
    }
    double spins = 0;  // the sum of the chances that one more is needed
    // With p the share of hits, a card is still missing after s spins with chance (1 - p)^s. For
    // one card and p = 0.25 the terms run 1, 0.75, 0.5625 and so on, and add up to 4 spins.
    for (int spun = 0; spun < 500; ++spun)
      spins += 1 - std::pow(1 - std::pow(1 - 1. * hits / kDraws, spun), cards);
    EXPECT_NEAR(spins / kShards[cards - 1], 1, 0.12) << mission.fight._OpenLvlLock.Text();
  }
}

class CardSpin : public MenuTest {
 protected:
  void Open(int level, int shards) {
    SetWallet(shards);
    ASSERT_TRUE(OpenMissionsOf(1));
    ASSERT_TRUE(Press({fmt::format("SendFightData:1-{}", level)}));
    run->Wait(0.2f);
    // Tables start with the second mission, so level 2 is at index 0 and Open must not be called
    // with level 1.
    table = &run->game.missionRecord->_lvl_Selection[level - 2]->Get<CardRandomizerScript>();
  }
  void Spin() {
    ASSERT_TRUE(Press({"StartSpin", "StopSpin"}));
    run->Wait(4);
  }
  // As "-xx", for the cards that show the wanted face.
  std::string Matches() const {
    std::string matches;
    for (const Image* card : table->_card) matches += card->sprite == table->wantedCard->sprite ? 'x' : '-';
    return matches;
  }

  const CardTable* table = nullptr;
};

TEST_F(CardSpin, OnlyTheCardsThatNeedNoSpinOpenOnTheWantedFace) {
  // The dashes are the cards still to be drawn, one for level 2 and three for level 4.
  const std::array opening{"-xx", "--x", "---"};
  for (int level = 2; level <= kMissionsPerCharacter; ++level) {
    Open(level, 5);
    EXPECT_EQ(Matches(), opening[level - 2]);
    ASSERT_TRUE(Press({"ShowMissionList", "BackToCharacters", "BackToFront"}));
  }
}

TEST_F(CardSpin, EachSpinCostsAShardAndAHitStays) {
  Open(4, 200);
  std::string before = Matches();
  for (int spins = 1; before != "xxx"; ++spins) {
    ASSERT_FALSE(FindButton("ConfirmationButton"));
    // A failed ASSERT leaves only Spin itself, so the loop has to be stopped here.
    ASSERT_NO_FATAL_FAILURE(Spin());
    ASSERT_EQ(Record().CurrentSpin, 200 - spins);
    const std::string now = Matches();
    for (int card = 0; card < CardTable::kCards; ++card) {
      // A card that matched before this spin must match after it; one that did not may do either.
      EXPECT_TRUE(before[card] == '-' || now[card] == 'x');
      EXPECT_EQ(table->_cardFX[card]->IsShown(), now[card] == 'x');
    }
    before = now;
  }
  EXPECT_TRUE(ReadScreen().HasText("Play Brisal LVL 4 Mission"));
}

TEST_F(CardSpin, ASpinThatWasLeftWhileItSlowedDoesNotGoOn) {
  Open(4, 5);
  ASSERT_TRUE(Press({"StartSpin", "StopSpin"}));
  // Spin() allows 4 seconds for a result, so this one is still to come. The later waits of 0.3 and
  // 1 second carry the test past that time.
  run->Wait(3);
  ASSERT_TRUE(Press({"ShowMissionList", "SendFightData:1-4"}));
  run->Wait(0.3f);
  // The old spin's result would now bring the spin button back in the middle of this one.
  ASSERT_TRUE(Press({"StartSpin"}));
  run->Wait(1);
  EXPECT_TRUE(Offers("StopSpin"));
  EXPECT_FALSE(table->_spinButton->IsShown());
}

TEST_F(CardSpin, AnAdvertRefillsAnEmptyWalletAndKeepsTheTable) {
  run = &Launch();
  ASSERT_TRUE(ReachFrontPage(*run));
  run->Wait(60);  // for the adverts to load
  // The only shard is spent, so that the refill is seen from an empty wallet.
  Open(4, 1);
  Spin();
  EXPECT_FALSE(Offers("StartSpin"));
  EXPECT_TRUE(ReadScreen().HasText("Enough Shard"));

  const auto faces = [this] {
    return std::array{table->_card[0]->sprite, table->_card[1]->sprite, table->_card[2]->sprite};
  };
  // Taken after the spin, so that a table dealt anew by the advert would show.
  const auto before = faces();
  ASSERT_TRUE(Press({"LihatIklanUntukTambahSpin", "CloseAdvert"}));
  EXPECT_TRUE(Offers("StartSpin"));
  EXPECT_EQ(Record().CurrentSpin, 5);
  EXPECT_EQ(faces(), before);
}

}  // namespace
}  // namespace pellumar
