/*
 * Finds the effects of a power in a table of narrow bands and works out the damage in steps by
 * integer division.
 */
#include "minigames/special/special_rules.hpp"

namespace pellumar {
namespace {

constexpr int kRumble = PowerBand::StageShake | PowerBand::Whoosh;
constexpr int kQuake = PowerBand::ScreenShake | kRumble;
constexpr int kCheer = PowerBand::StageShake | PowerBand::Banner;

constexpr PowerBand kBands[] = {
    {31, PowerBand::ScreenShake | PowerBand::Whoosh},
    {51, kQuake},
    {71, kQuake},
    {126, kCheer, Praise::Awesome},
    {151, kRumble},
    {176, kRumble},
    {201, kCheer, Praise::Great},
    {301, kCheer, Praise::Awesome},
    {351, kQuake},
    {411, kQuake},
    {441, kQuake | PowerBand::BonusShard, Praise::Great},
    {501, kQuake | PowerBand::Banner},
    {541, kQuake},
    {601, kQuake | PowerBand::Banner, Praise::Great},
};

}  // namespace

PowerBand BandAt(int power) {
  // The bands start at least 20 apart, so at most one matches.
  for (const PowerBand& band : kBands) {
    if (power >= band.from && power < band.from + PowerBand::kWidth) return band;
  }
  return {};
}

float SpecialDamage(float fullDamage, int power, bool bonus) {
  const int reached = power + 1;
  // The division drops the remainder. With a full damage of 200, a power of 98 gives 100 and 99
  // gives 180; the bonus, 4 more, counts only from a power of 100.
  if (reached <= 100) return fullDamage * 0.5f + fullDamage * static_cast<float>(reached / 100) * 0.4f;
  const float damage = fullDamage * 0.9f + fullDamage * static_cast<float>(reached / 3000);
  return bonus ? damage + fullDamage * 0.02f : damage;
}

}  // namespace pellumar
