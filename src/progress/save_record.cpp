#include "progress/save_record.hpp"

#include <limits>

#include "platform/device.hpp"
#include "platform/storage/preferences.hpp"

namespace pellumar {

int& SaveRecord::Mask(UnlockMask mask) {
  const std::array masks{&LeftCharOpened, &RightCharOpened, &VS_A_Opened, &VS_B_Opened};
  return *masks[static_cast<int>(mask)];
}

void SaveRecord::StoreCounters() const {
  Prefs().SetInt("CurrentSpin", CurrentSpin);
  Prefs().SetInt("TotalSpin", TotalSpin);
  Prefs().SetInt("SpinCounter", SpinCounter);
  Prefs().SetInt("CurrentJoker", CurrentJoker);
}

void SaveRecord::StoreAll() const {
  StoreCounters();
  Prefs().SetInt("LeftChar", LeftCharOpened);
  Prefs().SetInt("RightChar", RightCharOpened);
  Prefs().SetInt("VS_A", VS_A_Opened);
  Prefs().SetInt("VS_B", VS_B_Opened);
}

int SaturatingSum(int counter, int amount) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace pellumar
