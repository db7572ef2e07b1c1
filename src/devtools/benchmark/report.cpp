/*
 * Turns the measurements into printed rows and keeps count of the goals that are missed. Three of
 * the sections run their measurement in a forked child, so that what one loads or unplugs cannot
 * touch the next, and read the figures back through shared memory. Each judged figure goes through
 * `AtLeast` or `AtMost` to `Row`, which prints it and updates the count that `main` turns into the
 * exit status. Lines printed directly are there to inform and have no goal.
 */
#include "devtools/benchmark/report.hpp"

#include "devtools/benchmark/measurements.hpp"
#include "devtools/monkey/child_process.hpp"

namespace pellumar {
namespace {

constexpr double kMs = 1000;

// The shared memory has to exist before the fork for the child to write into it, and it is read
// only after `Join` has seen the child end well. `Figures` must be trivially destructible, which
// `Shared` checks.
template <class Figures>
Figures InFreshProcess(Figures (*measure)()) {
  // Text still in the buffer at the fork would be copied into the child, which could then print it
  // a second time.
  std::fflush(stdout);
  const Shared<Figures> figures;
  if (const auto failure = ChildProcess([&] { *figures = measure(); }).Join()) Fatal("{}", *failure);
  return *figures;
}

}  // namespace

void Report::Headless() {
  const Spread speed = InFreshProcess(MeasureHeadless);
  fmt::print("\nWithout drawing or sound, by the wall clock, the autoplayer's work included\n");
  // The slowest battle is judged, so each one has to reach the goal. A battle of 60 game seconds
  // played in 0.25 s makes 240x.
  AtLeast(200, speed.least, "x", fmt::format("the slowest of {} battles, against real time", speed.count));
}

void Report::OwnWork() {
  const OwnWorkFigures own = InFreshProcess(MeasureOwnWork);
  fmt::print(
      "\nOur own work in each of {} frames, {} of them in battle: the CPU time of logic, loading,\n"
      "sound decoding and drawing, with OpenGL calls that do nothing (so without shader compilation)\n",
      own.anyFrame.count, own.battleFrame.count);
  // The measurements are in seconds and the goals in milliseconds: 0.0008 s becomes 0.8 and meets
  // the goal of 1.
  AtMost(1, own.battleFrame.percentile99 * kMs, "ms", "a battle frame, 99th percentile");
  AtMost(50, own.anyFrame.most * kMs, "ms", "the longest frame after the splash");
  AtMost(60, own.drawCalls.most, "", "most draw calls in a battle frame");
  AtMost(45'000, own.triangles.most, "", "most triangles in a battle frame");
  fmt::print(
      "  The median battle frame takes {:.2f} ms, and {:.1f} % of battle frames allocate memory.\n"
      "  By the wall clock, with waits for the disk, the longest frame takes {:.0f} ms.\n",
      own.battleFrame.median * kMs, 100.0 * own.allocatingBattleFrames / own.battleFrame.count,
      own.anyFrameByWallClock.most * kMs);
}

void Report::Drawing() {
  constexpr double kAllocatorsSlack = 1;  // megabytes
  const DrawingFigures drawn = InFreshProcess(MeasureDrawing);
  fmt::print(
      "\nAt 1280x720 through this machine's OpenGL, by the wall clock: {} frames from all over the battles\n",
      drawn.withEffects.count);
  // The rate comes from the mean time, and is not a mean of rates: 0.025 s a frame gives 40 fps.
  AtLeast(30, 1 / drawn.withEffects.mean, "fps", "mean frame rate with effects");
  AtLeast(45, 1 / drawn.withoutEffects.mean, "fps", "mean frame rate without effects");
  AtMost(300, drawn.peakMegabytes, "MB", "peak resident memory, the driver's included");
  // The difference keeps its sign, so memory that has shrunk meets the goal.
  AtMost(kAllocatorsSlack, drawn.lastMegabytes - drawn.settledMegabytes, "MB",
         fmt::format("its growth from battle {} to battle {}", kSettlingBattles, kMemoryBattles));
  // The 95th percentile is of times, so its inverse is a rate near the slow end.
  fmt::print("  One frame in twenty is slower than {:.0f} fps with effects, and than {:.0f} fps without.\n",
             1 / drawn.withEffects.percentile95, 1 / drawn.withoutEffects.percentile95);
}

void Report::Start() {
  // Needs no fork around it, since each start is already a process of its own.
  const Spread start = MeasureStart();
  fmt::print("\nFrom starting the process to the first frame's last pixel, off screen, by the wall clock\n");
  // The median keeps one slow start, perhaps with files not yet in the disk cache, from deciding
  // the result.
  AtMost(0.5, start.median, "s", fmt::format("the median of {} starts", start.count));
  fmt::print("  The slowest takes {:.2f} s.\n", start.most);
}

// A figure equal to its goal meets it, here and in `AtMost`.
void Report::AtLeast(double goal, double figure, std::string_view unit, std::string_view name) {
  Row(figure >= goal, fmt::format("at least {}", goal), figure, unit, name);
}

void Report::AtMost(double goal, double figure, std::string_view unit, std::string_view name) {
  Row(figure <= goal, fmt::format("at most {}", goal), figure, unit, name);
}

// The goal is judged before rounding, so 300.4 against at most 300 is printed as 300 and still
// counts as missed. Figures below 10 get two decimals, the others none.
void Report::Row(bool met, std::string_view goal, double figure, std::string_view unit,
                 std::string_view name) {
  missed_ += !met;
  const int decimals = figure < 10 ? 2 : 0;
  fmt::print("  {:<46}{:>8.{}f} {:<6}{:<16}{}\n", name, figure, decimals, unit, goal, met ? "met" : "MISSED");
}

}  // namespace pellumar
