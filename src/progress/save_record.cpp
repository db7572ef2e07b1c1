/*
 * Ties the record's fields to their preference keys through two tables, so that storing and
 * loading walk the same pairs. A field is kept in the preferences just when it stands in one of
 * them.
 */
#include "progress/save_record.hpp"

#include <limits>

#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"

namespace pellumar {
namespace {

struct StoredField {
  std::string_view key;
  int SaveRecord::*field;
};

constexpr StoredField kCounters[] = {{"CurrentSpin", &SaveRecord::CurrentSpin},
                                     {"TotalSpin", &SaveRecord::TotalSpin},
                                     {"SpinCounter", &SaveRecord::SpinCounter},
                                     {"CurrentJoker", &SaveRecord::CurrentJoker}};
// In the order of `UnlockMask`.
constexpr StoredField kMasks[] = {{"LeftChar", &SaveRecord::LeftCharOpened},
                                  {"RightChar", &SaveRecord::RightCharOpened},
                                  {"VS_A", &SaveRecord::VS_A_Opened},
                                  {"VS_B", &SaveRecord::VS_B_Opened}};

}  // namespace

// The enumerator's value is the table index: BlueMissions is 1 and picks RightCharOpened.
// Reordering either side alone would mix up the masks.
int& SaveRecord::Mask(UnlockMask mask) { return this->*kMasks[static_cast<int>(mask)].field; }

void SaveRecord::StoreCounters() const {
  for (const StoredField& counter : kCounters) Prefs().SetInt(counter.key, this->*counter.field);
}

void SaveRecord::StoreAll() const {
  StoreCounters();
  for (const StoredField& mask : kMasks) Prefs().SetInt(mask.key, this->*mask.field);
}

void SaveRecord::LoadAll() {
  // Masks are not clamped as the counters are, because one with bit 31 set is a valid negative
  // number.
  for (const StoredField& mask : kMasks) this->*mask.field = Prefs().GetInt(mask.key);
  for (const StoredField& counter : kCounters)
    this->*counter.field = std::max(0, Prefs().GetInt(counter.key));
}

int SaturatingSum(int counter, int amount) {
  using Limits = std::numeric_limits<int>;
  // The sum is formed in 64 bits, where it can't overflow: 2147483647 + 10 comes back as
  // 2147483647.
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace pellumar
