// Keeps a second game off the player's data folder: the game that starts first holds a lock on the folder and
// on a file in it until it ends. The kernel ties each lock to the open file, so it goes with the process
// however that ends, even when it is killed, and a file left behind says nothing.
#pragma once

#include <string>

namespace pellumar {

class FolderLock {
 public:
  // Makes the folder if need be. A folder that cannot hold the lock file is logged, and held by its own
  // lock alone.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Another process holds the folder. This one must then neither read nor write it.
  bool InUse() const { return inUse_; }
  // Why the lock file, which is there, cannot be opened, as when another user's game made it; empty if it
  // can. Whether a game holds the folder then cannot be told, so this one must keep off it as well.
  const std::string& Unopenable() const { return unopenable_; }

 private:
  int folder_ = -1;
  int file_ = -1;
  bool inUse_ = false;
  std::string unopenable_;
};

}  // namespace pellumar
