// Checks files as a user other than root would, for as long as it lives, so that modes that refuse a user
// refuse the test too: root passes every check. Such a test gives the group what it gives others, since the
// user keeps root's groups. A test that is not run as root is bound by the modes already, as the files'
// owner.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

#include <filesystem>

namespace pellumar {

class AnotherUser {
 public:
  static constexpr uid_t kNobody = 65534;

  // The folder must let that user in: a temporary folder lets in its maker alone.
  explicit AnotherUser(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    std::filesystem::permissions(folder, perms::owner_all | perms::group_exec | perms::others_exec);
    if (isRoot_) setfsuid(kNobody);
  }
  AnotherUser(const AnotherUser&) = delete;
  ~AnotherUser() {
    if (isRoot_) setfsuid(0);
  }

 private:
  bool isRoot_ = geteuid() == 0;
};

}  // namespace pellumar
