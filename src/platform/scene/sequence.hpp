// Timed sequences: coroutines that a component runs, and what they can wait for.
//
// Coroutines take their arguments by value and are never capturing lambdas. A sequence may also
// `co_await` another one, which then runs as a part of it.
//
// GCC 12 destroys a lambda or a braced aggregate twice if it is written inside a `co_await` expression, so
// one that owns anything (a handle, a string) goes into a local first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/coroutine.hpp"

namespace pellumar {

class Component;
struct SequenceRun;

// Names one run of a sequence, so that it can be stopped on its own.
enum class SequenceId : std::uint64_t { None };

class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Frame = coro::coroutine_handle<promise_type>;

  struct promise_type {
    SequenceRun* run = nullptr;

    // Frames are kept for the next sequence of their size, so that starting one allocates nothing once the
    // game has started one like it.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size);

    Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Sequence(Sequence&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Sequence() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Frame caller) { Enter(*caller.promise().run); }
  void await_resume() const {}

 private:
  friend class Scheduler;

  explicit Sequence(Frame frame) : frame_(frame) {}
  void Enter(SequenceRun& run);

  Frame frame_;
};

// The scheduler's record of one running sequence.
struct SequenceRun {
  enum class Waiting { Nothing, EndOfFrame, Seconds, Condition };

  Sequence sequence;
  SequenceId id;
  Component* owner;                      // null once the run has been stopped
  std::vector<Sequence::Frame> calls{};  // the sequence, and those that it is awaiting
  Waiting waiting = Waiting::Nothing;
  std::int64_t waitingSince = 0;  // a frame number
  double secondsLeft = 0;
  bool (*test)(void* condition) = nullptr;
  void* condition = nullptr;
};

struct Wait {
  bool await_ready() const { return false; }
  void await_resume() const {}
};

// Until this frame has been drawn. Sequences resume in the order in which they began to wait.
struct EndOfFrame : Wait {
  void await_suspend(Sequence::Frame frame) const {
    frame.promise().run->waiting = SequenceRun::Waiting::EndOfFrame;
  }
};

// For so much game time, and at least until the next frame.
class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : seconds_(seconds) {}

  void await_suspend(Sequence::Frame frame) const {
    frame.promise().run->waiting = SequenceRun::Waiting::Seconds;
    frame.promise().run->secondsLeft = seconds_;
  }

 private:
  float seconds_;
};

// Until the next frame's updates have run, also while time stands still.
struct NextFrame : Seconds {
  NextFrame() : Seconds(0) {}
};

// Tests the condition at once, and then once in each following frame.
template <class Condition>
class Until : public Wait {
  static_assert(std::is_trivially_destructible_v<Condition>, "capture handles and strings by reference");

 public:
  explicit Until(Condition condition) : condition_(std::move(condition)) {}

  void await_suspend(Sequence::Frame frame) {
    SequenceRun& run = *frame.promise().run;
    if (run.owner && condition_()) return;
    run.waiting = SequenceRun::Waiting::Condition;
    run.test = [](void* condition) { return static_cast<bool>((*static_cast<Condition*>(condition))()); };
    run.condition = &condition_;
  }

 private:
  Condition condition_;
};

}  // namespace pellumar
