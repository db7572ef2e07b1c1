#include <gmock/gmock.h>

#include "support/statics.hpp"

namespace {

class StaticsRestorer : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { pellumar::KeptStatics::RestoreAll(); }
};

}  // namespace

int main(int count, char** words) {
  testing::InitGoogleMock(&count, words);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::UnitTest::GetInstance()->listeners().Append(new StaticsRestorer);
  return RUN_ALL_TESTS();
}
