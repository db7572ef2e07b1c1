// The playtest program: the game, worked by commands on standard input. See docs/playtest.md.
#include <poll.h>
#include <unistd.h>

#include <iostream>

#include "devtools/playtest/commands.hpp"
#include "devtools/playtest/parse.hpp"
#include "devtools/playtest/playtest.hpp"
#include "platform/storage/folder_lock.hpp"

namespace pellumar {
namespace {

// Both bounds are allowed values, and `value` is left as it was when the word is refused. For
// `--fps`, 1 and 1000 pass, while 0 and 1001 do not.
template <class T>
bool ReadInto(T& value, std::string_view word, T least, T most) {
  const std::optional<T> parsed = Parse<T>(word);
  if (!parsed || *parsed < least || *parsed > most) return false;
  value = *parsed;
  return true;
}

bool ReadOption(std::string_view name, std::string_view value, PlaytestOptions& options) {
  // The type is spelled out because the plain 0 is an `int`, which would clash with the seed's
  // type when the template deduces `T`.
  if (name == "--seed") return ReadInto<std::uint64_t>(options.seed, value, 0, UINT64_MAX);
  if (name == "--fps") return ReadInto(options.framesPerSecond, value, 1, 1000);
  if (name == "--size") {
    const std::optional<IVec2> size = ParseSize(value);
    if (size) options.size = *size;
    return size.has_value();
  }
  // Unknown names must be turned away here, since the assignment below takes whatever is not
  // `--data` for the locale.
  if (name != "--data" && name != "--locale") return false;
  (name == "--data" ? options.dataFolder : options.locale) = value;
  return true;
}

std::optional<PlaytestOptions> ReadOptions(const std::vector<std::string_view>& words) {
  PlaytestOptions options;
  // `--window` stands alone, and any other word takes the next one as its value. A last word such
  // as `--seed` with nothing after it is refused, because `++i` then reaches the end.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--window") {
      options.window = true;
    } else if (++i == words.size() || !ReadOption(words[i - 1], words[i], options)) {
      return std::nullopt;
    }
  }
  return options;
}

// Lines that came in together may already sit in the stream's buffer, where `poll` cannot see
// them, so the buffer is asked first. The zero timeout keeps the game from stalling.
bool InputIsWaiting() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) > 0;
}

void Serve(const PlaytestOptions& options) {
  // A temporary folder is this run's own.
  std::optional<FolderLock> lock;
  if (!options.dataFolder.empty()) {
    if (lock.emplace(options.dataFolder).InUse())
      Fatal("{} is in use by another game that is running", options.dataFolder);
    if (!lock->Unopenable().empty()) Fatal("{}", lock->Unopenable());
  }
  Playtest playtest(options);
  for (std::string line;;) {
    // In a window the game goes on between commands.
    while (options.window && !InputIsWaiting() && !playtest.GetEngine().HasQuit()) playtest.Frames();
    // Without a window the game stands still here until a line arrives, and the end of the input
    // ends the run.
    if (playtest.GetEngine().HasQuit() || !std::getline(std::cin, line)) return;
    // `std::endl` flushes, so whoever sent the command can read the answer before sending the
    // next.
    std::cout << RunCommand(playtest, line) << std::endl;
  }
}

}  // namespace
}  // namespace pellumar

int main(int count, char** words) {
  std::ios::sync_with_stdio(false);
  const auto options = pellumar::ReadOptions({words + 1, words + count});
  if (!options) {
    std::cerr << "usage: pellumar-playtest [--data DIR] [--seed N] [--size WxH] [--fps N] [--locale de_DE] "
                 "[--window]\n";
    return 2;
  }
  pellumar::Serve(*options);
}
