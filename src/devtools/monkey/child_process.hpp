// Runs a piece of work in a copy of this process, so that it may crash, hang or be killed, and so that what
// it does to the game's statics is gone with it.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>
#include <optional>
#include <string>

#include "platform/core/log.hpp"

namespace pellumar {

class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void()>& work);
  ChildProcess(const ChildProcess&) = delete;
  ~ChildProcess() { Kill(); }

  // Waits for its end. Empty if the work returned, or else what became of the process.
  std::optional<std::string> Join();
  // At once, with no chance to tidy up.
  void Kill();

 private:
  pid_t id_;
};

// A plain value that the children made after it share with their parent.
template <class T>
class Shared {
 public:
  Shared() {
    static_assert(std::is_trivially_destructible_v<T>);
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) Fatal("no memory can be shared");
    value_ = new (memory) T{};
  }
  Shared(const Shared&) = delete;
  ~Shared() { munmap(value_, sizeof(T)); }

  T& operator*() const { return *value_; }
  T* operator->() const { return value_; }

 private:
  T* value_;
};

}  // namespace pellumar
