/*
 * Builds fighter entries and animator data from JSON files. The two public functions go through
 * LoadOnce, keyed by model id or by clip variant, and the readers behind them fetch their files
 * through it too, keyed by path. Values that break a rule are rejected at the JSON node they came
 * from.
 */
#include "fight/fighters/roster.hpp"

#include "fight/fighters/animator_contract.hpp"
#include "localisation/caption_pairs.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/json.hpp"
#include "platform/render/model.hpp"

namespace pellumar {
namespace {

const JsonValue& File(std::string_view path) {
  return LoadOnce<JsonValue>(path, [path] { return JsonValue::Load(path); });
}

float Positive(const JsonValue& value) {
  if (value.As<float>() <= 0) value.Reject("must be above 0");
  return value.As<float>();
}

FighterStatistics ReadStatistics(const JsonValue& fighter) {
  const int level = fighter.Get<int>("level");
  if (level < 1 || level > 4) fighter["level"].Reject("must be 1 to 4");
  // The order must match the fields of FighterStatistics, since the values are matched by
  // position. The level is read as a whole number and stored as a float.
  return {Positive(fighter["health"]), static_cast<float>(level), Positive(fighter["damage"]),
          Positive(fighter["speed"]), Positive(fighter["special"])};
}

// In each language a fighter has a title and an intro line.
enum class Words { Title, IntroLine };

Caption ReadWords(std::string_view id, Words words) {
  // The enum's value picks the pair's part, Title being 0 and IntroLine 1, so the order of the
  // enumerators matters.
  return ReadCaptionOfPair(File("fighters/lines.json")[id], static_cast<int>(words));
}

RosterEntry ReadEntry(std::string_view id) {
  const JsonValue fighter = File("fighters/roster.json")[id];
  const JsonValue looks = File("fighters/looks.json")[id];
  // The roster names a voice and that name is the key here, so several fighters can share one
  // voice.
  const JsonValue voice = File("sound/voices.json")[fighter.Get<std::string>("voice")];
  return {fighter.Get<std::string>("name"), ReadWords(id, Words::Title), ReadWords(id, Words::IntroLine),
          ReadStatistics(fighter),          looks.Get<Colour>("aura"),   looks.Get<bool>("monster"),
          voice.Get<std::string>("set"),    voice.Get<float>("pitch")};
}

FighterMotion ReadMotion(std::string_view variant) {
  const JsonValue& data = File("fighters/animator.json");
  FighterMotion motion{ReadStateMachine(data, LoadClips(data.Get<std::string>("clips")), variant), {}};
  for (const JsonValue& attack : data["attacks"].Items()) motion.attacks.push_back(attack.As<std::string>());
  // The state machine and the attack list are checked together while loading, so a mismatch is
  // reported here and not in the middle of a fight.
  if (const auto breach = FindBreachOfContract(motion.machine, motion.attacks)) data.Reject(*breach);
  return motion;
}

}  // namespace

const RosterEntry& RosterEntryOf(std::string_view id) {
  return LoadOnce<RosterEntry>(id, [id] { return ReadEntry(id); });
}

const FighterMotion& LoadFighterMotion(bool monster) {
  const std::string_view variant = monster ? "monster" : "";
  return LoadOnce<FighterMotion>(variant, [variant] { return ReadMotion(variant); });
}

}  // namespace pellumar
