// The benchmark: the game's speed and memory beside their goals. `tools/benchmark` builds and runs it.
#include <string_view>

#include "devtools/benchmark/measurements.hpp"
#include "devtools/benchmark/report.hpp"
#include "platform/core/log.hpp"

// The exit status is 0 when every goal that was measured is met, 1 when one is missed, and 2 when
// no section ran.
int main(int count, char** words) {
  using namespace pellumar;
  const std::string_view only = count == 2 ? words[1] : "";
  // `MeasureStart` runs this same program with this option and times it up to its first byte of
  // output, so nothing may be printed or measured ahead of this branch.
  if (only == kFirstFrameOption) {
    ShowFirstFrame();
    return 0;
  }

  constexpr std::pair<std::string_view, void (Report::*)()> kSections[] = {{"headless", &Report::Headless},
                                                                           {"own", &Report::OwnWork},
                                                                           {"drawing", &Report::Drawing},
                                                                           {"start", &Report::Start}};
  Report report;
  bool measured = false;
  for (const auto& [name, section] : kSections) {
    // Without an argument this never skips, and the sections run in the order of the table.
    if (count > 1 && only != name) continue;
    (report.*section)();
    measured = true;
  }
  if (!measured) {
    Log("usage: pellumar-benchmark [headless|own|drawing|start]");
    return 2;
  }
  return report.MissedGoals() == 0 ? 0 : 1;
}
