#include "platform/storage/folder_lock.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "devtools/monkey/child_process.hpp"
#include "devtools/playtest/temporary_folder.hpp"

namespace pellumar {
namespace {

class FolderLockTest : public testing::Test {
 protected:
  // Another process that takes the folder and holds it until it is killed. Returns once it holds it.
  std::unique_ptr<ChildProcess> Holder() {
    int taken[2];
    EXPECT_EQ(pipe(taken), 0);
    auto holder = std::make_unique<ChildProcess>([&] {
      const FolderLock lock(folder);
      const char answer = lock.InUse() ? 'n' : 'y';
      if (write(taken[1], &answer, 1) != 1) return;
      for (;;) pause();
    });
    close(taken[1]);
    char answer = 0;
    EXPECT_EQ(read(taken[0], &answer, 1), 1);
    close(taken[0]);
    EXPECT_EQ(answer, 'y') << "the holder found the folder in use";
    return holder;
  }

  TemporaryFolder temporary;
  std::string folder = temporary.Path() + "/data";
};

TEST_F(FolderLockTest, ASecondTakerIsRefusedUntilTheFirstLetsGo) {
  {
    const FolderLock first(folder);
    EXPECT_FALSE(first.InUse());
    EXPECT_TRUE(FolderLock(folder).InUse());
    EXPECT_FALSE(FolderLock(temporary.Path() + "/another").InUse());
  }
  EXPECT_FALSE(FolderLock(folder).InUse());
}

// As when the game is killed or the machine loses power: the file stays behind, and the next start takes no
// notice.
TEST_F(FolderLockTest, AKilledHolderLeavesTheFolderFreeAtOnce) {
  std::unique_ptr<ChildProcess> holder = Holder();
  EXPECT_TRUE(FolderLock(folder).InUse());
  EXPECT_TRUE(FolderLock(folder).InUse()) << "a refused taker let the lock go";
  holder->Kill();
  EXPECT_TRUE(std::filesystem::exists(folder + "/.lock"));
  EXPECT_FALSE(FolderLock(folder).InUse());
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockCountsAsFree) {
  std::ofstream(folder) << "a file is in the way";
  EXPECT_FALSE(FolderLock(folder).InUse());
}

}  // namespace
}  // namespace pellumar
