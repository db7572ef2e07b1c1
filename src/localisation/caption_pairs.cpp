/*
 * Builds one caption from the same side of each language's pair, and rejects a pair of any other
 * size.
 */
#include "localisation/caption_pairs.hpp"

#include <deque>

#include "platform/core/json.hpp"

namespace pellumar {

Caption ReadCaptionOfPair(const JsonValue& pairs, int which) {
  // Growing a deque at its end leaves earlier strings where they are, so the pointers already
  // handed out stay good.
  static std::deque<std::string> texts;  // a caption only points at its texts
  const auto in = [&pairs, which](const char* language) {
    const std::vector<JsonValue> pair = pairs[language].Items();
    if (pair.size() != 2) pairs[language].Reject("must be two texts");
    return texts.emplace_back(pair[which].As<std::string>()).c_str();
  };
  return {in("en"), in("id"), in("ms"), in("fil"), in("pt"), in("de")};
}

}  // namespace pellumar
