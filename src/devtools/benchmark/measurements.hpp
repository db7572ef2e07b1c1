// The benchmark's four measurements. Each needs a process of its own, in which nothing is loaded yet.
#pragma once

namespace pellumar {

// Of a list of measured values. Times are in seconds.
struct Spread {
  int count = 0;
  double mean = 0, least = 0, median = 0, percentile95 = 0, percentile99 = 0, most = 0;
};

// How many times faster than real time each battle of a round is played, with neither drawing nor sound.
Spread MeasureHeadless();

// Every frame of the tour with its sound and its drawing, but with no graphics driver behind the calls.
struct OwnWorkFigures {
  Spread battleFrame, drawCalls, triangles;
  Spread anyFrame, anyFrameByWallClock;  // after the splash
  int allocatingBattleFrames;
};
OwnWorkFigures MeasureOwnWork();

// Frames from all over the tour through the real driver, each until its last pixel is drawn.
struct DrawingFigures {
  Spread withEffects, withoutEffects;
  double peakMegabytes;
  double settledMegabytes, lastMegabytes;  // after `kSettlingBattles` and after `kMemoryBattles`
};
inline constexpr int kSettlingBattles = 10, kMemoryBattles = 50;
DrawingFigures MeasureDrawing();

// Starts this program anew, several times, with `kFirstFrameOption`; it is then to call `ShowFirstFrame`.
inline constexpr const char* kFirstFrameOption = "--first-frame";
Spread MeasureStart();
void ShowFirstFrame();

}  // namespace pellumar
