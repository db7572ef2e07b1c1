#include <gmock/gmock.h>

#include "devtools/monkey/soak.hpp"

namespace pellumar {
namespace {

class MonkeyTest : public testing::TestWithParam<int> {};

// `build/pellumar-soak --replay SEED` shows how a finding came about.
TEST_P(MonkeyTest, FindsNothingThatSticksOrIsLost) {
  const SoakResult result = Soak({.seed = static_cast<std::uint64_t>(GetParam()), .seconds = 900});
  EXPECT_EQ(result.finding, std::nullopt);
  EXPECT_GT(result.tally.checkUps, 0);
}

// One for each frame rate.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());

}  // namespace
}  // namespace pellumar
