/*
 * Turns a line of text into a JSON answer. `RunCommand` passes the line to `Dispatch`, which
 * splits it, looks up the first word in `kCommands` and checks the number of the others before it
 * calls the handler. Handlers act on the `Playtest` and return only their own keys or an `Error`,
 * which `RunCommand` merges over a default of success.
 */
#include "devtools/playtest/commands.hpp"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "devtools/playtest/autoplayer.hpp"
#include "devtools/playtest/fields.hpp"
#include "devtools/playtest/parse.hpp"
#include "devtools/playtest/playtest.hpp"
#include "platform/render/gl.hpp"
#include "platform/services/local_adverts.hpp"
#include "platform/services/local_consent.hpp"
#include "platform/services/local_saved_games.hpp"

namespace pellumar {
namespace {

using Answer = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Adds no keys, so `ok: true` from `RunCommand` is the whole answer.
Answer Done() { return Answer::object(); }

// This `ok` replaces the true one when `RunCommand` merges the answers.
Answer Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

Answer BadSeconds() { return Error("the time must be 0 to 86400 seconds"); }

std::optional<float> SecondsAt(const Words& words, std::size_t index, float fallback) {
  const std::optional<float> seconds = index < words.size() ? Parse<float>(words[index]) : fallback;
  // An empty optional compares as less than any number, so a word that is no number fails the
  // first test and comes back empty, just as -1 or 90000 does.
  return seconds >= 0.f && seconds <= 86400.f ? seconds : std::nullopt;
}

Answer Rect(Box box) {
  // Corner and size are rounded separately: a side from 10.4 to 20.6 gives corner 10 and size 10,
  // although 20.6 alone would round to 21.
  const IVec2 corner = glm::round(box.min), size = glm::round(box.Size());
  return {corner.x, corner.y, size.x, size.y};
}

Answer WaitCommand(Playtest& playtest, const Words& words) {
  const auto seconds = SecondsAt(words, 0, 0);
  if (!seconds) return BadSeconds();
  playtest.Wait(*seconds);
  return Done();
}

Answer LookCommand(Playtest&, const Words&) {
  Answer answer{{"texts", Answer::array()}, {"buttons", Answer::array()}};
  const Screenful screen = ReadScreen();
  for (const SeenText& seen : screen.texts) {
    answer["texts"].push_back({{"text", seen.text}, {"rect", Rect(seen.rect)}, {"clipped", seen.clipped}});
  }
  for (const SeenButton& seen : screen.buttons) {
    answer["buttons"].push_back({{"name", seen.name}, {"rect", Rect(seen.rect)}});
  }
  return answer;
}

Answer PressCommand(Playtest& playtest, const Words& words) {
  const auto seconds = SecondsAt(words, 1, 30);
  if (!seconds) return BadSeconds();
  // False means that no reachable button of that name turned up in time, or that the engine quit.
  return playtest.Press(words[0], *seconds) ? Done() : Error("no button " + words[0] + " could be pressed");
}

Answer TapCommand(Playtest& playtest, const Words& words) {
  const auto x = Parse<float>(words[0]), y = Parse<float>(words[1]);
  if (!x || !y) return Error("X and Y must be numbers");
  playtest.Tap({*x, *y});
  return Done();
}

Answer BackCommand(Playtest& playtest, const Words&) {
  playtest.Back();
  return Done();
}

Answer FightCommand(Playtest& playtest, const Words& words) {
  // In the order of their enumerations.
  constexpr std::array<std::string_view, 3> kSkills{"perfect", "average", "idle"};
  constexpr const char* kResults[] = {"running", "win", "loss"};
  constexpr const char* kPhases[] = {"attack", "block", "defence", "special", "levelup"};

  const auto skill = std::find(kSkills.begin(), kSkills.end(), words[0]);
  if (skill == kSkills.end()) return Error("the skill must be perfect, average or idle");
  const auto seconds = SecondsAt(words, 1, Autoplayer::kLongestBattle);
  if (!seconds) return BadSeconds();

  // The position in `kSkills` is the enumerator's value: "average" is found at index 1 and becomes
  // `Skill` 1.
  Autoplayer player(playtest, static_cast<Skill>(skill - kSkills.begin()));
  const FightReport& report = player.Play(*seconds);
  if (report.result != FightResult::Running) playtest.Wait(0.5f);  // the end screen slides in
  Answer phases = Answer::array();
  for (const Phase phase : report.phases) phases.push_back(kPhases[static_cast<int>(phase)]);
  // The time is kept to hundredths: 12.3456 becomes 1235 and then 12.35.
  return {{"result", kResults[static_cast<int>(report.result)]},
          {"seconds", std::round(report.seconds * 100.0) / 100},
          {"phases", phases}};
}

// `get` with one word, `set` with two.
Answer FieldCommand(Playtest& playtest, const Words& words) {
  // Built anew for each command, so the pointers inside the game are followed as they stand now.
  const FieldTable fields = PlaytestFields(playtest);
  const auto found = fields.find(words[0]);
  if (found == fields.end()) return Error("there is no field " + words[0]);
  const auto access = [&]<class T>(T* field) -> Answer {
    if (words.size() > 1) {
      // Parsed as the field's own type before anything is written, so a refused word leaves the
      // field as it was: an int takes 3 but not 3.5, a bool only true or false.
      const std::optional<T> value = Parse<T>(words[1]);
      if (!value) return Error(words[1] + " is no value for " + words[0]);
      *field = *value;
    }
    // Read after the write, so `set` answers with the value that the field now holds.
    return {{"value", *field}};
  };
  return std::visit(access, found->second);
}

Answer ServiceCommand(Playtest& playtest, const Words& words) {
  const std::map<std::string, FaultPlan*> services{{"cloud", &playtest.game.localCloud->faults},
                                                   {"adverts", &playtest.game.localAdverts->faults},
                                                   {"consent", &playtest.game.localConsent->faults}};
  const auto found = services.find(words[0]);
  if (found == services.end()) return Error("there is no service " + words[0]);
  if (found->second->Set(words[1])) return Done();
  return Error(
      fmt::format("the mode must be ok, fail, silent, late:SECONDS, STEP, STEP:silent or "
                  "STEP:late:SECONDS; the steps are {}",
                  fmt::join(found->second->Steps(), ", ")));
}

Answer ResizeCommand(Playtest& playtest, const Words& words) {
  const std::optional<IVec2> size = ParseSize(words[0]);
  if (!size) return Error("the size must be WxH, of 16 to 8192 pixels each way");
  playtest.Resize(*size);
  return Done();
}

Answer ShotCommand(Playtest& playtest, const Words& words) {
  return playtest.Shot(words[0]) ? Done() : Error(words[0] + " could not be written");
}

Answer StatsCommand(Playtest& playtest, const Words&) {
  // The counts come from a draw made for this answer.
  const DrawStats drawn = playtest.GetEngine().Draw();
  const Scene& scene = playtest.GetEngine().GetScene();
  return {{"objects", scene.ObjectCount()},
          {"sequences", scene.SequenceCount()},
          {"draw_calls", drawn.drawCalls},
          {"triangles", drawn.triangles}};
}

struct Command {
  std::string_view name;
  std::string_view usage;
  // `Dispatch` enforces these bounds, so a handler may index `words` below `leastWords` without a
  // test of its own. An optional word needs one, as `SecondsAt` does.
  std::size_t leastWords, mostWords;
  Answer (*run)(Playtest&, const Words&);
};

// The exact counts of `get` and `set` matter, since `FieldCommand` tells the two apart by the
// number of words alone.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, WaitCommand},
    {"look", "", 0, 0, LookCommand},
    {"press", "NAME [SECONDS]", 1, 2, PressCommand},
    {"tap", "X Y", 2, 2, TapCommand},
    {"back", "", 0, 0, BackCommand},
    {"fight", "SKILL [SECONDS]", 1, 2, FightCommand},
    {"get", "Class.field", 1, 1, FieldCommand},
    {"set", "Class.field VALUE", 2, 2, FieldCommand},
    {"service", "cloud|adverts|consent MODE", 2, 2, ServiceCommand},
    {"resize", "WxH", 1, 1, ResizeCommand},
    {"shot", "FILE.png", 1, 1, ShotCommand},
    {"stats", "", 0, 0, StatsCommand},
};

Answer Dispatch(Playtest& playtest, const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  stream >> name;
  // Split at white space with no quoting, so a value or a file name cannot contain a space.
  const Words words{std::istream_iterator<std::string>(stream), {}};
  for (const Command& command : kCommands) {
    if (command.name != name) continue;
    // `tap 5` has one word where two are needed, and is answered with "usage: tap X Y".
    if (words.size() >= command.leastWords && words.size() <= command.mostWords) {
      return command.run(playtest, words);
    }
    return Error(fmt::format("usage: {} {}", command.name, command.usage));
  }
  // A blank line ends here too, with an empty name.
  return Error("there is no command \"" + name + "\"");
}

}  // namespace

std::string RunCommand(Playtest& playtest, const std::string& line) {
  Answer answer{{"ok", true}};
  // Overwrites `ok` only if the handler returned its own; the ordered JSON keeps it as the first
  // key either way.
  answer.update(Dispatch(playtest, line));
  // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, which an error
  // may echo from the command, are replaced, where the library's default would throw.
  return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace pellumar
