#include "platform/storage/folder_lock.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "devtools/monkey/child_process.hpp"
#include "devtools/playtest/temporary_folder.hpp"
#include "support/another_user.hpp"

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

  // A lock file that the player may not write, as one made by a start as another user.
  void LeaveLockFile(std::filesystem::perms mode) {
    LetOthersIn();
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/.lock").close();
    std::filesystem::permissions(folder + "/.lock", mode);
  }

  void LetOthersIn() {
    using std::filesystem::perms;
    std::filesystem::permissions(temporary.Path(), perms::owner_all | perms::group_exec | perms::others_exec);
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

// Locking asks for no write access to the file.
TEST_F(FolderLockTest, ALockFileThatMayOnlyBeReadStillLocks) {
  using std::filesystem::perms;
  LeaveLockFile(perms::owner_read | perms::group_read | perms::others_read);
  {
    std::unique_ptr<ChildProcess> holder = Holder();
    const AnotherUser player;
    EXPECT_TRUE(FolderLock(folder).InUse());
  }
  const AnotherUser player;
  const FolderLock lock(folder);
  EXPECT_FALSE(lock.InUse());
  EXPECT_EQ(lock.Unopenable(), "");
  EXPECT_TRUE(FolderLock(folder).InUse());
}

TEST_F(FolderLockTest, ALockFileThatCannotBeOpenedKeepsTheGameOffAndIsNamed) {
  LeaveLockFile(std::filesystem::perms::none);
  const AnotherUser player;
  const FolderLock lock(folder);
  EXPECT_EQ(lock.Unopenable(), folder + "/.lock cannot be opened: Permission denied");
}

// A start as another user, as root, leaves a lock file that the player may still open and lock.
TEST_F(FolderLockTest, ALockFileLeftByAnotherUsersStartStillLocks) {
  LetOthersIn();
  { const FolderLock theirs(folder); }
  const AnotherUser player;
  const FolderLock lock(folder);
  EXPECT_FALSE(lock.InUse());
  EXPECT_EQ(lock.Unopenable(), "");
  EXPECT_TRUE(FolderLock(folder).InUse());
}

// Where no lock file can be made, the folder's own lock keeps a second game off, and goes on doing so once
// the folder takes writes again: the game goes on trying to store.
TEST_F(FolderLockTest, AFolderThatCanOnlyBeReadHasNoLockFileAndStillLocks) {
  using std::filesystem::perms;
  LetOthersIn();
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                           perms::group_exec | perms::others_read | perms::others_exec);
  std::optional<AnotherUser> player(std::in_place);
  const FolderLock lock(folder);
  EXPECT_FALSE(lock.InUse());
  EXPECT_EQ(lock.Unopenable(), "");
  EXPECT_FALSE(std::filesystem::exists(folder + "/.lock"));
  EXPECT_TRUE(FolderLock(folder).InUse());
  player.reset();
  std::filesystem::permissions(folder, perms::all);
  player.emplace();
  EXPECT_TRUE(FolderLock(folder).InUse()) << "once the folder can be written";
}

// No game can hold a file through a link that leads nowhere, so the player plays, and alone.
TEST_F(FolderLockTest, ALockThatLinksToNothingKeepsTheFolderToOneGame) {
  std::filesystem::create_directories(folder);
  std::filesystem::create_symlink(temporary.Path() + "/gone/lock", folder + "/.lock");
  const FolderLock lock(folder);
  EXPECT_FALSE(lock.InUse());
  EXPECT_EQ(lock.Unopenable(), "");
  EXPECT_TRUE(FolderLock(folder).InUse());
}

}  // namespace
}  // namespace pellumar
