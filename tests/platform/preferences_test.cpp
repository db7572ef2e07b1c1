/*
 * Stores preferences under faults and checks what a fresh start would read back. StoreBoth writes
 * a number and the same number as text, and Reloaded reads both from the disk through a new
 * Preferences, so a half-written or mixed file shows at once. The faults are injected steps, a
 * limit on file size, damaged bytes and a folder that cannot be made.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "devtools/playtest/temporary_folder.hpp"
#include "platform/core/files.hpp"
#include "support/scene_test.hpp"

namespace pellumar {
namespace {

using Step = DataFolder::Step;

class PreferencesTest : public testing::Test {
 protected:
  void StoreBoth(int value) {
    Preferences preferences(folder);
    preferences.SetInt("number", value);
    preferences.SetString("text", std::to_string(value));
    preferences.Store();
  }

  // What the next start would find.
  std::string Reloaded() {
    const Preferences preferences(folder);
    return fmt::format("{} {}", preferences.GetInt("number"), preferences.GetString("text"));
  }

  // Declared first, since the paths below are made from it, and so removed last.
  TemporaryFolder temporary;
  DataFolder folder{temporary.Path() + "/data"};
  std::string file = temporary.Path() + "/data/preferences.json";
};

TEST_F(PreferencesTest, AFaultAtAnyStepOfAWriteLeavesTheWholeOldFile) {
  for (const Step broken :
       {Step::Create, Step::Write, Step::Sync, Step::Close, Step::KeepPrevious, Step::Replace}) {
    folder.failsAt = nullptr;
    StoreBoth(1);
    folder.failsAt = [broken](Step step) { return step == broken; };
    StoreBoth(2);
    // A second failed write must not harm the old file through something that the first one left
    // behind.
    StoreBoth(3);
    EXPECT_EQ(Reloaded(), "1 1");
    folder.failsAt = nullptr;
    StoreBoth(4);
    EXPECT_EQ(Reloaded(), "4 4");
  }
}

// The system's own limit on a file's size stands in for a full disk: the write stops part of the way.
TEST_F(PreferencesTest, AFullDiskLeavesTheWholeOldFile) {
  StoreBoth(1);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The hard limit stays as it was, because a process without privileges could not raise it again.
  const rlimit full{.rlim_cur = 12, .rlim_max = limit.rlim_max};
  // By default this signal would kill the test. When it is ignored, the write fails with an error
  // instead.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  StoreBoth(123456789);
  // The limit holds for the whole process, so it is lifted before anything else gets written.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(Reloaded(), "1 1");
  for (const char* leftover : {".new", ".unreadable"}) EXPECT_FALSE(std::filesystem::exists(file + leftover));
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndThePreviousCopyIsUsed) {
  // Besides broken JSON there are valid files of the wrong kind: a list at the top, a fraction, an
  // object in place of a number, and a number too large for 32 bits. The deep nesting would
  // exhaust the stack of a parser that recurses without a limit.
  const std::string damaged[] = {"",
                                 R"({"number": 2, "te)",
                                 "[1]",
                                 R"({"number": 2.5})",
                                 R"({"number": {}})",
                                 R"({"number": 99999999999})",
                                 std::string(100000, '[') + std::string(100000, ']')};
  int count = 0;
  for (const std::string& bytes : damaged) {
    StoreBoth(1);
    // The second write makes the 1 the previous copy, and that is what has to come back when the 2
    // is damaged.
    StoreBoth(2);
    std::ofstream(file) << bytes;
    EXPECT_EQ(Reloaded(), "1 1");
    StoreBoth(3);
    // The first damaged file is set aside as ".unreadable", the second as ".unreadable-2" and so
    // on, so an earlier one is not overwritten.
    EXPECT_EQ(ReadFile(file + ".unreadable" + (++count == 1 ? "" : fmt::format("-{}", count))), bytes);
  }
}

TEST_F(PreferencesTest, TheGameGoesOnWithoutItsFolderAndStoresOnceItCan) {
  std::ofstream(temporary.Path() + "/data") << "a file is in the way";
  Driver game({.dataFolder = temporary.Path() + "/data"});
  Prefs().SetInt("number", 7);
  game.Wait(1);
  EXPECT_EQ(Prefs().GetInt("number"), 7);

  std::filesystem::remove(temporary.Path() + "/data");
  // No value is set after the obstacle is gone, so the game must try to store again by itself. The
  // text was not set, hence the empty end of "7 ".
  game.Wait(3);
  EXPECT_EQ(Reloaded(), "7 ");
}

}  // namespace
}  // namespace pellumar
