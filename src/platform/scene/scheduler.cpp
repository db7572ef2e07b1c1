#include "platform/scene/scheduler.hpp"

#include "platform/scene/component.hpp"

namespace pellumar {

using Waiting = SequenceRun::Waiting;

void Sequence::Enter(SequenceRun& run) {
  frame_.promise().run = &run;
  run.calls.push_back(frame_);
}

SequenceId Scheduler::Start(Sequence sequence, Component& owner) {
  const SequenceId id{++started_};
  auto run = std::make_unique<SequenceRun>(SequenceRun{std::move(sequence), id, &owner});
  run->sequence.Enter(*run);
  owner.runs_.push_back(run.get());
  Advance(std::move(run));
  return id;
}

void Scheduler::ResumeAfterUpdates() { ResumeDue(afterUpdates_); }

void Scheduler::ResumeAtEndOfFrame() { ResumeDue(atEndOfFrame_); }

int Scheduler::RunningCount() const {
  int count = 0;
  for (const Runs* queue : {&afterUpdates_, &atEndOfFrame_}) {
    for (const auto& run : *queue) count += run->owner != nullptr;
  }
  return count;
}

bool Scheduler::IsDue(SequenceRun& run) const {
  // Frame times are floats: without this, thirty sixtieths could fall just short of half a second.
  constexpr double kRounding = 1e-5;
  if (run.waiting == Waiting::EndOfFrame) return true;
  if (run.waitingSince == clock_.frame) return false;
  if (run.waiting == Waiting::Condition) return run.test(run.condition);
  run.secondsLeft -= clock_.delta;
  return run.secondsLeft <= kRounding;
}

// What begins to wait during this pass lands in the emptied queue, and so is left for the next pass.
void Scheduler::ResumeDue(Runs& queue) {
  resuming_.swap(queue);
  for (auto& run : resuming_) {
    if (!run->owner) continue;
    if (IsDue(*run)) {
      Advance(std::move(run));
    } else {
      queue.push_back(std::move(run));
    }
  }
  resuming_.clear();
}

// While it runs, a sequence is owned by this call alone, so nothing that it does can destroy its frame.
void Scheduler::Advance(std::unique_ptr<SequenceRun> run) {
  run->waiting = Waiting::Nothing;
  while (run->waiting == Waiting::Nothing && !run->calls.empty()) {
    Sequence::Frame frame = run->calls.back();
    frame.resume();
    if (frame.done()) run->calls.pop_back();
  }
  if (!run->owner) return;
  if (run->calls.empty()) return run->owner->Stop(run->id);
  run->waitingSince = clock_.frame;
  (run->waiting == Waiting::EndOfFrame ? atEndOfFrame_ : afterUpdates_).push_back(std::move(run));
}

}  // namespace pellumar
