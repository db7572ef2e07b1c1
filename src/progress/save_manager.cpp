#include "progress/save_manager.hpp"

#include "progress/shard_wallet.hpp"

namespace pellumar {
namespace {

constexpr int kMaskBits = 32;

int ValueOf(UnlockBit bit) { return static_cast<int>(1u << (bit.index & (kMaskBits - 1))); }

}  // namespace

void SavingUtilities::Unlock(UnlockBit bit) { _tovrane_save->Mask(bit.mask) |= ValueOf(bit); }

bool SavingUtilities::Owned(UnlockBit bit) const {
  return (_tovrane_save->Mask(bit.mask) & ValueOf(bit)) != 0;
}

Sequence SavingUtilities::OpeningUnlockedChar() {
  co_await Seconds{0.3f};
  for (const UnlockMask mask : kUnlockMasks) {
    for (int index = 0; index < kMaskBits; ++index) {
      if (Owned({mask, index})) OpenFlagsOf({mask, index});
    }
  }
  co_await EndOfFrame{};
  isCloudDataLoaded = true;
}

void SavingUtilities::SaveData() {
  _gamecore->SaveSpinToTallybook();
  ShardWallet::_waitForSave = false;
}

}  // namespace pellumar
