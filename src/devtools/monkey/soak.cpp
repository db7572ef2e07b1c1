/*
 * Runs one player's game as a chain of child processes until the wanted game time is played or a
 * launch ends badly. Soak draws the phone and a seed for each launch; Launch then alternates the
 * monkey's turns with the inspector's check-ups. The launches share a data folder and the Logbook,
 * through which counts, possessions and a finding reach the parent. A finding ends the child at
 * once, and with it the run.
 */
#include "devtools/monkey/soak.hpp"

#include <unistd.h>

#include "devtools/monkey/child_process.hpp"
#include "devtools/monkey/inspector.hpp"
#include "devtools/monkey/monkey.hpp"
#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/playtest.hpp"
#include "devtools/playtest/temporary_folder.hpp"
#include "fight/battle/state_machine.hpp"
#include "fight/registry.hpp"

namespace pellumar {
namespace {

constexpr int kFrameRates[]{20, 60, 120};
constexpr IVec2 kScreens[]{{1280, 720}, {1024, 768}, {2520, 1080}};
constexpr const char* kLocales[]{"en_US", "de_DE", "id_ID", "pt_BR"};
constexpr float kLongestTurn = 400;  // of the monkey, in seconds
constexpr unsigned kPatience =
    60;  // seconds of the wall clock without progress, after which the game has hung

// What a launch leaves to the next, and to the parent process.
struct Logbook {
  SoakTally tally;
  Possessions possessions;
  // An array and not a string, since the parent could not follow a pointer into the child's own
  // heap. Empty means that no finding was written.
  char finding[256];
};

// Counts how often something has begun.
class Onsets {
 public:
  explicit Onsets(int& count) : count_(count) {}
  // Counts a change from false to true: false, true, true, false, true makes two. A state that
  // holds at the first look counts as well.
  void See(bool holds) { count_ += !std::exchange(held_, holds) && holds; }

 private:
  int& count_;
  bool held_ = false;
};

// A player who has come some way, with shards to spend.
void GiveAHeadStart(const std::string& dataFolder, Random& dice) {
  const Driver phone({.dataFolder = dataFolder});
  SaveRecord record;
  for (const UnlockMask mask : kUnlockMasks) record.Mask(mask) |= dice.Int(0, 1 << 29) | dice.Int(0, 1 << 29);
  record.CurrentSpin = record.TotalSpin = record.SpinCounter = dice.Int(0, 3000);
  record.StoreAll();
  Prefs().SetString("Pellumar", "0");
}

class Launch {
 public:
  Launch(const SoakOptions& options, const PlaytestOptions& phone, Logbook& book)
      : options_(options), book_(book), dice_(~phone.seed), playtest_(phone) {
    monkey_.logsMoves = options.replay;
    playtest_.afterFrame = [this] { AfterFrame(); };
  }

  // Until the game is quit, or the run's time is up.
  void Play() {
    for (int providers = dice_.Int(0, 3); providers > 0; --providers) monkey_.MeddleWithAProvider();
    do {
      const float left = static_cast<float>(options_.seconds - book_.tally.seconds);
      monkey_.Play(std::min(dice_.Float(0, kLongestTurn), left));
      if (dice_.Int(0, 12) == 0) playtest_.Send({InputEvent::Kind::Quit});
      playtest_.Frames();
      if (playtest_.GetEngine().HasQuit()) return;
      if (options_.replay) Log("{:8.3f} A check-up begins", Time().realNow);
      inspector_.CheckUp();
      ++book_.tally.checkUps;
    } while (book_.tally.seconds < options_.seconds);
  }

 private:
  void AfterFrame() {
    // Winds the alarm up again every 256 frames. If no such frame comes within kPatience, the
    // signal ends the process, and the parent learns of it through Join.
    if (Time().frame % 256 == 1) alarm(kPatience);
    book_.tally.seconds += Time().realDelta;
    battles_.See(!StaticScript::SelectOn);
    wins_.See(playtest_.game.gamecore->_resultIsWin);
    levelUps_.See(OpenPhase(*playtest_.game.gamecore) == Phase::LevelUp);
    // Comes last: it may end the process, and the counts have to include this frame.
    inspector_.AfterFrame();
  }

  [[noreturn]] void Report(const std::string& finding) {
    // Written before the picture is taken, so that it is kept even if that fails. format_to_n adds
    // no zero at the end, hence the spare byte, which must be zero already.
    fmt::format_to_n(book_.finding, sizeof book_.finding - 1, "{}, at {:.2f} s", finding, Time().realNow);
    if (options_.replay) playtest_.Shot(fmt::format("soak-{}.png", options_.seed));
    std::_Exit(EXIT_FAILURE);
  }

  const SoakOptions& options_;
  Logbook& book_;
  // The order of these members matters: the monkey's seed is drawn from dice_, and the monkey and
  // the inspector take playtest_, so both must be made first.
  Random dice_;
  Playtest playtest_;
  Monkey monkey_{playtest_, static_cast<std::uint64_t>(dice_.Int(0, 1 << 30))};
  Inspector inspector_{playtest_, book_.possessions, [this](const std::string& finding) { Report(finding); }};
  Onsets battles_{book_.tally.battles};
  Onsets wins_{book_.tally.wins};
  Onsets levelUps_{book_.tally.levelUps};
};

}  // namespace

SoakTally& SoakTally::operator+=(const SoakTally& other) {
  seconds += other.seconds;
  launches += other.launches;
  checkUps += other.checkUps;
  battles += other.battles;
  wins += other.wins;
  levelUps += other.levelUps;
  return *this;
}

SoakResult Soak(const SoakOptions& options) {
  Random dice(options.seed);
  const TemporaryFolder folder;
  // The frame rate goes by the seed itself, not by a draw: seeds 1, 2 and 3 run at 60, 120 and 20.
  PlaytestOptions phone{.dataFolder = folder.Path(),
                        .size = kScreens[dice.Int(0, std::ssize(kScreens))],
                        .framesPerSecond = kFrameRates[options.seed % std::size(kFrameRates)],
                        .locale = kLocales[dice.Int(0, std::ssize(kLocales))]};
  if (dice.Int(0, 2) == 0) GiveAHeadStart(folder.Path(), dice);

  const Shared<Logbook> book;
  while (book->tally.seconds < options.seconds) {
    phone.seed = dice.Int(0, 1 << 30);
    const int launch = ++book->tally.launches;
    if (options.replay) Log("Launch {} at {} frames a second", launch, phone.framesPerSecond);
    // A crash or a hang writes no finding; then the text from Join stands in for it.
    if (const auto end = ChildProcess([&] { Launch(options, phone, *book).Play(); }).Join()) {
      return {book->tally, fmt::format("{} of launch {}", *book->finding ? book->finding : *end, launch)};
    }
  }
  return {book->tally, std::nullopt};
}

}  // namespace pellumar
