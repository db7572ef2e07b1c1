#include <gmock/gmock.h>

#include "support/statics.hpp"

namespace {

class StaticsRestorer : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { pellumar::KeptStatics::RestoreAll(); }
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Keeps the graphics driver loaded: once it is gone, what its globals held would be reported as our leaks.
extern "C" int dlclose(void*) noexcept { return 0; }

// The leak check's tracer misreads the driver's thread-local blocks and can crash at exit, depending on where
// they happen to lie. Our own thread-locals are static and are still searched.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int count, char** words) {
  testing::InitGoogleMock(&count, words);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::UnitTest::GetInstance()->listeners().Append(new StaticsRestorer);
  return RUN_ALL_TESTS();
}
