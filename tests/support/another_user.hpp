// Checks files as a user other than root would, for as long as it lives, so that modes that refuse a user
// refuse the test too: root passes every check. Give the group what others get, since the user keeps root's
// groups, and let others into the folders that lead to the files. A test that is not run as root is bound by
// the modes already, as the files' owner.
#pragma once

#include <sys/fsuid.h>
#include <unistd.h>

namespace pellumar {

class AnotherUser {
 public:
  static constexpr uid_t kNobody = 65534;

  AnotherUser() {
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
