/*
 * Forks a child that does the work and ends without returning to the caller, while the parent
 * keeps its number to wait for it or kill it.
 */
#include "devtools/monkey/child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

namespace pellumar {

ChildProcess::ChildProcess(const std::function<void()>& work) : id_(fork()) {
  if (id_ < 0) Fatal("no process can be started: {}", std::strerror(errno));
  if (id_ > 0) return;
  work();
  std::_Exit(EXIT_SUCCESS);  // the parent's files and folders are not the child's to tidy
}

std::optional<std::string> ChildProcess::Join() {
  int status = 0;
  // Clearing the number first makes a second `Join`, or the destructor's `Kill`, harmless:
  // `status` stays 0, and no signal goes to a number that the system may have given away.
  const pid_t id = std::exchange(id_, 0);
  while (id > 0 && waitpid(id, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(status)) return fmt::format("the process was ended: {}", strsignal(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0) return fmt::format("the process gave up with status {}", WEXITSTATUS(status));
  return std::nullopt;
}

void ChildProcess::Kill() {
  if (id_ > 0) kill(id_, SIGKILL);
  // Even a killed child has to be waited for, or it stays in the process table.
  Join();
}

}  // namespace pellumar
