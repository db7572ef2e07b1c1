#include "platform/scene/scheduler.hpp"

#include "platform/scene/component.hpp"

namespace pellumar {

using Waiting = SequenceRun::Waiting;

namespace {

// Under AddressSanitizer each frame is fresh, so that a use after its end is still caught.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

constexpr std::size_t kFrameStep = 64;  // bytes

constexpr std::size_t StepsFor(std::size_t bytes) { return (bytes + kFrameStep - 1) / kFrameStep; }

// Frames that have ended, by their size in steps. The list is never freed, since a frame may end after
// static destruction.
std::vector<std::vector<void*>>& SpareFrames() {
  static auto& spare = *new std::vector<std::vector<void*>>;
  return spare;
}

}  // namespace

void* Sequence::promise_type::operator new(std::size_t size) {
  const std::size_t steps = StepsFor(size), rounded = steps * kFrameStep;
  auto& spare = SpareFrames();
  if (kKeepFrames && steps < spare.size() && !spare[steps].empty()) {
    void* frame = spare[steps].back();
    spare[steps].pop_back();
    return frame;
  }
  return ::operator new(rounded);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) {
  const std::size_t steps = StepsFor(size);
  if (!kKeepFrames) return ::operator delete(frame);
  auto& spare = SpareFrames();
  if (steps >= spare.size()) spare.resize(steps + 1);
  spare[steps].push_back(frame);
}

void Sequence::Enter(SequenceRun& run) {
  frame_.promise().run = &run;
  run.calls.push_back(frame_);
}

SequenceId Scheduler::Start(Sequence sequence, Component& owner) {
  const SequenceId id{++started_};
  std::unique_ptr<SequenceRun> run;
  if (spareRuns_.empty()) {
    run = std::make_unique<SequenceRun>(SequenceRun{std::move(sequence), id, &owner});
  } else {
    run = std::move(spareRuns_.back());
    spareRuns_.pop_back();
    *run = SequenceRun{std::move(sequence), id, &owner, std::move(run->calls)};
  }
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
    if (!run->owner) {
      Recycle(std::move(run));
    } else if (IsDue(*run)) {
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
  if (run->owner && run->calls.empty()) run->owner->Stop(run->id);
  if (!run->owner || run->calls.empty()) return Recycle(std::move(run));
  run->waitingSince = clock_.frame;
  (run->waiting == Waiting::EndOfFrame ? atEndOfFrame_ : afterUpdates_).push_back(std::move(run));
}

// Its sequence ends here, and the record waits for the next one, with the room of its list of calls.
void Scheduler::Recycle(std::unique_ptr<SequenceRun> run) {
  Sequence ended = std::move(run->sequence);
  run->calls.clear();
  spareRuns_.push_back(std::move(run));
}

}  // namespace pellumar
