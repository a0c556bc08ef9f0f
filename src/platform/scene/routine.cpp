/*
 * Decides when a suspended coroutine goes on: a wait holds conditions on frame, time and pass, and
 * a routine that awaits another lets the inner one answer instead.
 */
#include "platform/scene/routine.h"

#include "platform/scene/app.h"

namespace platform {

Wait NextFrame() { return {.frame = Time::Frame() + 1}; }
Wait EndOfFrame() { return {.endOfFrame = true}; }

Wait Seconds(double seconds) {
  constexpr double kSlack = 1e-6;  // A whole number of frames, given as a float, takes just that many.
  return {.frame = Time::Frame() + 1, .time = Time::Now() + seconds - kSlack};
}

bool Routine::Begin() {
  handle_.resume();
  return handle_.done();
}

bool Routine::ResumeIfDue(bool endOfFrame) {
  promise_type& state = handle_.promise();
  const Wait& wait = state.wait;
  const bool due = state.awaited ? state.awaited->ResumeIfDue(endOfFrame)
                                 : wait.endOfFrame == endOfFrame && Time::Frame() >= wait.frame &&
                                       Time::Now() >= wait.time;
  if (!due) return false;
  // An awaited routine has ended by now, so the outer one goes on from its `co_await` in this same
  // pass.
  state.awaited = nullptr;
  return Begin();
}

void Routine::RethrowFailure() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

}  // namespace platform
