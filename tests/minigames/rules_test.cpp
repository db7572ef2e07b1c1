/*
 * Checks the rules of the mini games as plain functions and small objects: numbers go in, and a
 * grade, a damage or a colour comes out. No game is started; even the timing bar gets its images
 * from the test's own stack. Most tests walk through a table of cases that lie on either side of a
 * limit.
 */
#include <gmock/gmock.h>

#include "minigames/beat_em/beat_em.hpp"
#include "minigames/blocking/block_rules.hpp"
#include "minigames/defence/defence_rules.hpp"
#include "minigames/level_up/level_up_rules.hpp"
#include "minigames/special/special_rules.hpp"

namespace pellumar {
namespace {

CueQueue::Colours Colours(std::string_view letters) {
  CueQueue::Colours colours;
  // A letter's place in "RGY" is its index in kCueColours, so the two must keep the same order.
  // The text needs a letter for each slot, and no letter but these three.
  for (std::size_t i = 0; i < colours.size(); ++i)
    colours[i] = kCueColours[std::string_view("RGY").find(letters[i])];
  return colours;
}

// A run in the first three places loses its last cue, and a run from the third or fourth place
// loses its middle one; a run from the second place stays. One change can cause the next: RRRGGR
// becomes RRGGGR, whose new run of G then gives RRGYGR.
TEST(CueQueue, BreaksTheRunsThatATurnOpensWith) {
  const std::pair<const char*, const char*> cases[] = {
      {"RGYRGY", "RGYRGY"}, {"RRRYGY", "RRGYGY"}, {"YYYRGR", "YYGRGR"}, {"RGRYYY", "RGRYGY"},
      {"RYGGGR", "RYGYGR"}, {"RRRGGR", "RRGYGR"}, {"RGGGRY", "RGGGRY"},
  };
  for (const auto& [drawn, expected] : cases) {
    EXPECT_EQ(CueQueue(Colours(drawn)).All(), Colours(expected)) << drawn;
  }
}

// The preview is the last cue in the queue. Of the draws RYYGGR after a preview of R, the first R
// repeats it and stays, the second Y is the second repeat and turns into G, the next G is the
// third and stays, and the last G is the fourth and turns into Y.
TEST(CueQueue, ChangesEverySecondDrawThatRepeatsThePreview) {
  CueQueue cues(Colours("RGYRGR"));
  for (const CueColour drawn : Colours("RYYGGR")) cues.Advance(drawn);
  EXPECT_EQ(cues.All(), Colours("RYGGYR"));
}

TEST(BeatEmRules, PraisesATurnThatComesWithinOneHitOfItsLimit) {
  EXPECT_EQ(PraiseForTurn(8, 9, 0), Praise::Perfect);
  EXPECT_EQ(PraiseForTurn(9, 9, 1), Praise::Great);
  EXPECT_EQ(PraiseForTurn(7, 9, 0), std::nullopt);
}

TEST(BarGrading, EachWindowIncludesItsEdge) {
  const struct {
    float fill, damageShare, mana;
    int percentBlocked;
  } cases[] = {{0, 0.8f, 4, 7},     {0.05f, 0.8f, 4, 7}, {0.051f, 0.9f, 0, 5},
               {0.18f, 0.9f, 0, 5}, {0.181f, 1, 0, 0},   {0.748f, 1, 0, 0}};
  for (const auto& stop : cases) {
    // Fills up to 0.05 get the best grade and fills up to 0.18 the middle one. The cases at 0.051
    // and 0.181 lie just outside and drop by one grade.
    const StopGrade grade = BarWindows{0.18f, 0.05f}.Grade(stop.fill);
    EXPECT_EQ(BlockFor(grade).damageShare, stop.damageShare) << stop.fill;
    EXPECT_EQ(BlockFor(grade).manaPerTurn, stop.mana) << stop.fill;
    EXPECT_EQ(PercentBlocked(grade), stop.percentBlocked) << stop.fill;
  }
}

// The first two bars accept a fill equal to the window, while the third needs one strictly below
// it, such as 0.099.
TEST(BarGrading, OnlyTheLevelUpsLastBarFailsOnTheEdge) {
  const float window = LevelUpWindow(2, 0.2f);
  EXPECT_EQ(window, LevelUpWindow(1, 0.1f));
  EXPECT_TRUE(LevelUpBarPasses(1, window, window));
  EXPECT_TRUE(LevelUpBarPasses(2, window, window));
  EXPECT_FALSE(LevelUpBarPasses(3, window, window));
  EXPECT_TRUE(LevelUpBarPasses(3, 0.099f, window));
}

TEST(TimingBar, SweepsBetweenItsTurningPointsAndIsLitExactlyInsideItsWindow) {
  Image fill, pointer, light, mark;
  TimingBar bar;
  bar.fill = &fill;
  bar.pointer = &pointer;
  bar.light = &light;
  bar.yellowMark = bar.greenMark = {&mark, &mark};
  // Six seconds at 0.5 a second cover a distance of 3, and a round trip between 0.0175 and 0.75
  // takes 1.465. The bar starts near the top and goes down first, so it enters the window twice
  // and gets back to the top twice.
  bar.Reset(0.745f, {0.18f, 0.05f}, 0.5f);

  int entries = 0, tops = 0;
  float lowest = 1, highest = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const TimingBar::Passed passed = bar.Sweep(0.01f);
    entries += passed.intoWindow;
    tops += passed.top;
    lowest = std::min(lowest, bar.Fill());
    highest = std::max(highest, bar.Fill());
    // Right at the edge, rounding could put the light and the grade on different sides, so such a
    // frame is not compared.
    if (std::abs(bar.Fill() - 0.18f) < 1e-4f) continue;
    ASSERT_EQ(light.colour, bar.Grade() == StopGrade::Missed ? kSignalRed : kSignalGreen) << bar.Fill();
  }
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(tops, 2);
  EXPECT_NEAR(lowest, 0.0175f, 0.003f);
  EXPECT_NEAR(highest, 0.75f, 0.003f);
}

TEST(DefenceRules, DamageOfEachOutcomeIsNeverNegative) {
  // 12 percent off 10000 leaves 8800, and the 7 is added. The next two take the 7 away instead,
  // from 8600 and from 8000, which is why they need the floor at zero.
  EXPECT_FLOAT_EQ(PartlyBlockedDamage(10000, 12, 7), 8807);
  EXPECT_FLOAT_EQ(BlockOnlyDamage(10000, 7), 8593);
  EXPECT_FLOAT_EQ(ShieldedDamage(10000, 7), 7993);
  EXPECT_EQ(BlockOnlyDamage(500, 999), 0);
  EXPECT_EQ(ShieldedDamage(500, 999), 0);
}

TEST(DefenceRules, AShieldLeavesThreeHealthWhereTheSpecialWouldKill) {
  const std::array<float, 3> cases[] = {{99, 100, 1}, {100, 100, 3}, {5000, 100, 3}, {5000, 1, 3}};
  // The copy is needed because CapShieldedDamage changes the damage in place. Damage below the
  // health stays as it is, so 99 of 100 leaves 1. From 100 on it is cut to 97, and with a health
  // of 1 it becomes -2, which lifts the health to 3.
  for (auto [damage, health, left] : cases) {
    CapShieldedDamage(damage, health);
    EXPECT_EQ(health - damage, left);
  }
}

TEST(DefenceRules, TheShieldNeverAsksForOneColourThreeTimes) {
  // The fixed seed makes the draws repeatable. Three independent draws from three colours would
  // match once in nine times, so a hundred draws would hardly miss a lost rule.
  Random dice(1);
  for (int draw = 0; draw < 100; ++draw) {
    const ShieldColours colours = DrawShieldColours(dice);
    ASSERT_FALSE(colours[0] == colours[1] && colours[1] == colours[2]);
  }
}

TEST(SpecialRules, DamageRisesInWholeSteps) {
  const struct {
    int power;
    bool bonus;
    float damage;
  } cases[] = {{0, false, 500},  {98, true, 500},    {99, true, 900},    {100, false, 900},
               {100, true, 920}, {2998, false, 900}, {2999, false, 1900}};
  for (const auto& special : cases) {
    EXPECT_FLOAT_EQ(SpecialDamage(1000, special.power, special.bonus), special.damage) << special.power;
  }
}

TEST(SpecialRules, OneBandPaysAShardAndLeavesItsPraiseForALaterBanner) {
  for (int power = 0; power < 700; ++power) {
    EXPECT_EQ(BandAt(power).Has(PowerBand::BonusShard), power >= 441 && power <= 449) << power;
  }
  // The band at 441 has a praise but no banner, and the one at 501 a banner but no praise of its
  // own.
  EXPECT_EQ(BandAt(441).praise, Praise::Great);
  EXPECT_FALSE(BandAt(441).Has(PowerBand::Banner));
  EXPECT_EQ(BandAt(501).praise, std::nullopt);
  EXPECT_TRUE(BandAt(501).Has(PowerBand::Banner));
}

}  // namespace
}  // namespace pellumar
