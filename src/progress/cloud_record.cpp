/*
 * Turns the save record into compact JSON and back, and merges what was read into the live record.
 * One table pairs each key with its member on both sides, so writing, reading and merging cannot
 * disagree about the fields. `Of` and `Text` serve the way out, `Parse` and `MergeInto` the way
 * in.
 */
#include "progress/cloud_record.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/json.hpp"

namespace pellumar {
namespace {

constexpr std::size_t kLongestText = 64 * 1024;

// Decides the merge: masks are combined, dates are taken from the cloud, and counters only if the
// cloud is ahead.
enum class Kind { Mask, Date, Counter };

struct CloudField {
  const char* key;
  int StateSaver::*stored;
  int SaveRecord::*live;
  Kind kind;
};

// In the order in which they are written.
constexpr CloudField kFields[] = {
    {"LeftOpen", &StateSaver::LeftOpen, &SaveRecord::LeftCharOpened, Kind::Mask},
    {"RightOpen", &StateSaver::RightOpen, &SaveRecord::RightCharOpened, Kind::Mask},
    {"Vs_A_Open", &StateSaver::Vs_A_Open, &SaveRecord::VS_A_Opened, Kind::Mask},
    {"Vs_B_Open", &StateSaver::Vs_B_Open, &SaveRecord::VS_B_Opened, Kind::Mask},
    {"month", &StateSaver::month, &SaveRecord::month, Kind::Date},
    {"date", &StateSaver::date, &SaveRecord::date, Kind::Date},
    {"year", &StateSaver::year, &SaveRecord::year, Kind::Date},
    {"TotalSpin", &StateSaver::TotalSpin, &SaveRecord::TotalSpin, Kind::Counter},
    {"CurrentSpin", &StateSaver::CurrentSpin, &SaveRecord::CurrentSpin, Kind::Counter},
    {"CurrentJoker", &StateSaver::CurrentJoker, &SaveRecord::CurrentJoker, Kind::Counter},
    {"SpinCounter", &StateSaver::SpinCounter, &SaveRecord::SpinCounter, Kind::Counter},
};

}  // namespace

StateSaver StateSaver::Of(const SaveRecord& record) {
  StateSaver state;
  for (const CloudField& field : kFields) state.*field.stored = record.*field.live;
  return state;
}

std::string StateSaver::Text() const {
  std::string text;
  for (const CloudField& field : kFields) {
    text += fmt::format("{}\"{}\":{}", text.empty() ? '{' : ',', field.key, this->*field.stored);
  }
  return text + '}';
}

std::optional<StateSaver> StateSaver::Parse(std::string_view text) {
  if (text.size() > kLongestText) return std::nullopt;
  const std::optional<nlohmann::json> json = TryParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  StateSaver state;
  for (const CloudField& field : kFields) {
    const auto found = json->find(field.key);
    // A missing key keeps its default, so a text without "TotalSpin" counts as 20.
    if (found == json->end()) continue;
    const std::optional<int> value = WholeNumber(*found);
    // One bad value rejects the whole text, so a half-read state never reaches the merge.
    if (!value || (field.kind == Kind::Counter && *value < 0)) return std::nullopt;
    state.*field.stored = *value;
  }
  return state;
}

void StateSaver::MergeInto(SaveRecord& record) const {
  // Settled before the loop, which overwrites `record.TotalSpin` first among the counters; a later
  // comparison would find both equal and leave the rest behind. On a tie the local counters stay.
  const bool isAhead = TotalSpin > record.TotalSpin;
  for (const CloudField& field : kFields) {
    if (field.kind == Kind::Mask) {
      // 5 and 9 give 13: no bit is lost from either side.
      record.*field.live |= this->*field.stored;
    } else if (field.kind == Kind::Date || isAhead) {
      record.*field.live = this->*field.stored;
    }
  }
}

}  // namespace pellumar
