// Keeps the scene's waiting sequences and resumes them when they are due.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/clock.hpp"
#include "platform/scene/sequence.hpp"

namespace pellumar {

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // Runs the sequence at once, up to its first wait.
  SequenceId Start(Sequence sequence, Component& owner);
  void ResumeAfterUpdates();
  void ResumeAtEndOfFrame();

  int RunningCount() const;

 private:
  using Runs = std::vector<std::unique_ptr<SequenceRun>>;

  bool IsDue(SequenceRun& run) const;
  void ResumeDue(Runs& queue);
  void Advance(std::unique_ptr<SequenceRun> run);
  void Recycle(std::unique_ptr<SequenceRun> run);

  const Clock& clock_;
  Runs afterUpdates_;
  Runs atEndOfFrame_;
  Runs resuming_;
  Runs spareRuns_;  // records whose sequence has ended, kept for the next ones
  std::uint64_t started_ = 0;
};

}  // namespace pellumar
