#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

/// What a routine waits for: `co_await NextFrame()`, `EndOfFrame()`, `Seconds(2)`, or another routine.
struct Wait {
  std::int64_t frame = 0;
  double time = 0;
  bool endOfFrame = false;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(double seconds);  ///< Of game time; at least until the next frame.

/// A coroutine that goes on over several frames; see `Component::StartRoutine`. Write it as a member
/// function that takes its arguments by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine* awaited = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    auto await_transform(Routine&& inner) {
      struct Awaiter {
        Routine* inner;
        promise_type* outer;
        bool await_ready() const { return inner->Begin(); }
        void await_suspend(std::coroutine_handle<>) const { outer->awaited = inner; }
        void await_resume() const { inner->RethrowFailure(); }
      };
      return Awaiter{&inner, this};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Both say whether the routine has ended.
  bool Begin();
  bool ResumeIfDue(bool endOfFrame);
  void RethrowFailure() const;

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Names a started routine; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace platform
