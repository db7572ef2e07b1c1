// The soak program: monkeys play the game for hours of game time, one seed an hour. See docs/playtest.md.
#include <cstdio>
#include <vector>

#include "devtools/monkey/soak.hpp"
#include "devtools/playtest/parse.hpp"
#include "platform/core/log.hpp"

namespace pellumar {
namespace {

struct Arguments {
  SoakOptions first;
  double hours = 1;
};

// Words are read in pairs of a name and a whole number, so a name without a number is refused. Of
// several `--seed` and `--replay` options the last one counts, since each replaces both fields.
std::optional<Arguments> ReadArguments(const std::vector<std::string_view>& words) {
  Arguments arguments;
  for (std::size_t i = 0; i < words.size(); i += 2) {
    const auto number = i + 1 < words.size() ? Parse<std::uint64_t>(words[i + 1]) : std::nullopt;
    if (!number) return std::nullopt;
    if (words[i] == "--hours") {
      arguments.hours = static_cast<double>(*number);
    } else if (words[i] == "--seed" || words[i] == "--replay") {
      arguments.first = {.seed = *number, .replay = words[i] == "--replay"};
    } else {
      return std::nullopt;
    }
  }
  return arguments;
}

// Adds up game time, not real time, and starts another seed while the sum is below the goal. A run
// is never cut short here, so the total may pass the goal: with 1 hour asked for and 3500 seconds
// played, one more seed is run.
int CountFindings(const Arguments& arguments) {
  constexpr double kHour = 3600;
  SoakTally all;
  int findings = 0;
  for (SoakOptions options = arguments.first; all.seconds < arguments.hours * kHour; ++options.seed) {
    const SoakResult result = Soak(options);
    all += result.tally;
    findings += result.finding.has_value();
    if (result.finding) fmt::print("Seed {}: {}\n", options.seed, *result.finding);
    // Findings show at once even when the output goes to a file or a pipe.
    std::fflush(stdout);
    // A replay is one run of one seed, whatever the hours say.
    if (options.replay) break;
  }
  fmt::print(
      "{:.1f} hours, {} launches, {} check-ups, {} battles, {} wins, {} level-up chances: {} findings\n",
      all.seconds / kHour, all.launches, all.checkUps, all.battles, all.wins, all.levelUps, findings);
  return findings;
}

}  // namespace
}  // namespace pellumar

int main(int count, char** words) {
  const auto arguments = pellumar::ReadArguments({words + 1, words + count});
  if (!arguments) {
    pellumar::Log("usage: pellumar-soak [--hours N] [--seed FIRST | --replay SEED]");
    return 2;
  }
  return pellumar::CountFindings(*arguments) == 0 ? 0 : 1;
}
