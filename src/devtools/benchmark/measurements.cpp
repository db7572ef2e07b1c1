/*
 * Times the game while it plays itself, and boils each list of samples down to one `Spread`. Three
 * of the measurements hang hooks on a `Tour`, which calls them around its frames while it goes
 * through menus and battles, and the tour's battle flag decides which samples count. The hooks
 * share the locals of their measuring function by reference, so values set before a frame are read
 * after it. The fourth measurement starts this program again, and `ShowFirstFrame` is the other
 * end of that.
 */
#include "devtools/benchmark/measurements.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <numeric>

#include "devtools/benchmark/stand_ins.hpp"
#include "devtools/benchmark/tour.hpp"
#include "devtools/playtest/temporary_folder.hpp"
#include "fight/hud/effects_switch.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/render/gl.hpp"

namespace pellumar {
namespace {

using Values = std::vector<double>;

// Takes a copy, because it sorts. A percentile is the sample at the index rounded down, with
// nothing interpolated: of 5 samples, 0.95 * 4 = 3.8 picks index 3, the second largest.
Spread SpreadOf(Values values) {
  // With an empty list `size() - 1` would wrap round and the mean would divide by zero.
  if (values.empty()) Fatal("nothing was measured");
  std::sort(values.begin(), values.end());
  const auto at = [&](double share) { return values[static_cast<std::size_t>(share * (values.size() - 1))]; };
  const int count = static_cast<int>(values.size());
  return {count, std::reduce(values.begin(), values.end()) / count, at(0), at(0.5), at(0.95), at(0.99),
          at(1)};
}

double SecondsOn(clockid_t clock) {
  timespec time;
  clock_gettime(clock, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

// The monotonic clock does not jump when the system's date is set.
double WallClock() { return SecondsOn(CLOCK_MONOTONIC); }
// Counts only the time this thread is running, so waits for the disk and work on other threads are
// left out.
double CpuClock() { return SecondsOn(CLOCK_THREAD_CPUTIME_ID); }

// "VmRSS:" is the memory that this process holds now, and "VmHWM:" the most that it has held.
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  // The system counts in units of 1024 bytes, and the result is in millions of bytes: 1000 becomes
  // 1.024.
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field && status >> kibibytes) return kibibytes * 1024 / 1e6;
  }
  Fatal("the system does not report {}", field);
}

// `glFinish` waits until the driver has carried out what was queued; without it the clock would
// stop while pixels were still being drawn.
double SecondsToDraw(Engine& engine) {
  const double start = WallClock();
  engine.Draw();
  glFinish();
  return WallClock() - start;
}

}  // namespace

Spread MeasureHeadless() {
  Tour tour;
  double playedSeconds = 0, takenSeconds = 0, lastFrameEnd = 0;
  tour.afterFrame = [&] {
    // The span runs from the end of one frame to the end of the next, so it takes in the
    // autoplayer's work between them. The exchange comes before the early return below, or a
    // battle's first frame would be charged with all the time since the last one.
    const double now = WallClock(), taken = now - std::exchange(lastFrameEnd, now);
    if (!tour.InBattle()) return;
    playedSeconds += Time().realDelta;
    takenSeconds += taken;
  };
  Values speeds;
  for (int battle = 0; battle < Tour::kBattlesInRound; ++battle) {
    playedSeconds = takenSeconds = 0;
    tour.PlayBattle(battle);
    speeds.push_back(playedSeconds / takenSeconds);
  }
  return SpreadOf(speeds);
}

OwnWorkFigures MeasureOwnWork() {
  Tour tour;
  Mixer mixer;
  // Done while the OpenGL context is still current, since there is no way back from the next line.
  tour.GetEngine().Draw();
  UnplugGraphicsDriver();

  Values battleFrames, drawCalls, triangles, anyFrames, anyFramesByWallClock;
  int allocatingBattleFrames = 0;
  double cpuStart = 0, wallStart = 0;
  std::int64_t allocationsBefore = 0;
  tour.beforeFrame = [&] {
    allocationsBefore = AllocationCount();
    wallStart = WallClock();
    // The CPU clock is read last here and first after the frame, so that its span holds as little
    // of the measuring as possible.
    cpuStart = CpuClock();
  };
  tour.afterFrame = [&] {
    mixer.Update();
    const DrawStats drawn = tour.GetEngine().Draw();
    const double cpu = CpuClock() - cpuStart, wall = WallClock() - wallStart;
    if (tour.InBattle()) {
      // Compared before the lists grow, because `push_back` may itself call `operator new`. What
      // the lists allocate falls outside the next frame's count, which starts afresh.
      allocatingBattleFrames += AllocationCount() > allocationsBefore;
      battleFrames.push_back(cpu);
      drawCalls.push_back(drawn.drawCalls);
      triangles.push_back(drawn.triangles);
    }
    if (tour.IsPastSplash()) {
      anyFrames.push_back(cpu);
      anyFramesByWallClock.push_back(wall);
    }
    // Comes after the clocks are read, so that rendering the sound is not counted as the game's
    // work. It uses up as much sound as the frame lasted, for the mixer to replace.
    PlaySound(Time().realDelta);
  };
  // The first battle comes before the other pages, so that it finds nothing made ready by them.
  tour.PlayBattle(0);
  tour.VisitMenus();
  for (int battle = 1; battle < Tour::kBattlesInRound; ++battle) tour.PlayBattle(battle);
  return {SpreadOf(battleFrames),         SpreadOf(drawCalls),   SpreadOf(triangles), SpreadOf(anyFrames),
          SpreadOf(anyFramesByWallClock), allocatingBattleFrames};
}

DrawingFigures MeasureDrawing() {
  // Primes, so that the frames that are drawn do not fall in step with the game.
  constexpr int kTimedEvery = 173, kMenuDrawnEvery = 47, kLaterDrawnEvery = 2003;
  Tour tour;
  Mixer mixer;
  Engine& engine = tour.GetEngine();
  Values with, without;
  bool firstRound = true;
  double frameStart = 0;
  tour.beforeFrame = [&] { frameStart = WallClock(); };
  tour.afterFrame = [&] {
    mixer.Update();
    const double logic = WallClock() - frameStart;
    const bool timed = firstRound && tour.InBattle();
    // In the first round every 173rd battle frame is timed and every 47th other frame is drawn; in
    // later rounds every 2003rd frame is drawn, so that many battles pass quickly while memory is
    // watched.
    if (Time().frame % (timed ? kTimedEvery : firstRound ? kMenuDrawnEvery : kLaterDrawnEvery) != 0) return;
    // This drawing makes the first use of what the frames that were left out would have used before.
    SecondsToDraw(engine);
    if (!timed) return;
    Object& effects = *tour.game.vfx->effectsObject;
    const bool shown = effects.IsShown();
    // The same frame is drawn both ways with the same logic time added, so the two lists differ by
    // the effects alone.
    for (const bool on : {true, false}) {
      effects.SetShown(on);
      (on ? with : without).push_back(logic + SecondsToDraw(engine));
    }
    effects.SetShown(shown);
  };

  tour.VisitMenus();
  double settled = 0;
  for (int battle = 0; battle < kMemoryBattles; ++battle) {
    firstRound = battle < Tour::kBattlesInRound;
    // Read before the battle with index 10 starts, when exactly ten have been played.
    if (battle == kSettlingBattles) settled = Megabytes("VmRSS:");
    tour.PlayBattle(battle);
  }
  return {SpreadOf(with), SpreadOf(without), Megabytes("VmHWM:"), settled, Megabytes("VmRSS:")};
}

Spread MeasureStart() {
  constexpr int kStarts = 5;
  // The path holds this process's number because `/proc/self` would mean the shell that `popen`
  // starts. `exec` then puts the game in the shell's place.
  const std::string command =
      fmt::format("SDL_VIDEODRIVER=offscreen exec /proc/{}/exe {}", getpid(), kFirstFrameOption);
  Values starts;
  for (int i = 0; i < kStarts; ++i) {
    const double start = WallClock();
    std::FILE* game = popen(command.c_str(), "r");
    // The first byte marks the finished frame; an end of output without one means that the program
    // stopped early.
    if (!game || std::fgetc(game) == EOF) Fatal("the game did not start");
    starts.push_back(WallClock() - start);
    // Waits for the program to end, after the time is taken, so that closing down is not counted
    // and starts do not overlap.
    pclose(game);
  }
  return SpreadOf(starts);
}

// As the desktop game's `main` does it.
void ShowFirstFrame() {
  const TemporaryFolder data;
  SdlHost host;
  Engine engine(host, {.dataFolder = data.Path(), .live = true});
  GameScene game(engine.GetScene().Root());
  game.root.Show();
  engine.Frame(0);
  glFinish();
  std::puts("shown");
  // Output to a pipe is held back until flushed, so without this the parent would time the closing
  // down as well.
  std::fflush(stdout);
}

}  // namespace pellumar
