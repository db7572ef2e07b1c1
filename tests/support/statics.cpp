#include "support/statics.hpp"

#include <vector>

namespace pellumar {
namespace {

// The statics may not all be initialised while they are being listed, so the snapshots are taken later.
auto& SnapshotTakers() {
  static std::vector<std::function<std::function<void()>()>> takers;
  return takers;
}

}  // namespace

void KeptStatics::Keep(std::function<Restore()> takeSnapshot) { SnapshotTakers().push_back(takeSnapshot); }

void KeptStatics::RestoreAll() {
  static const std::vector<Restore> snapshot = [] {
    std::vector<Restore> restores;
    for (const auto& take : SnapshotTakers()) restores.push_back(take());
    return restores;
  }();
  for (const Restore& restore : snapshot) restore();
}

}  // namespace pellumar
