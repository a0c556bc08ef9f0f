/*
 * Runs a component's life from its flags. `CreateIfActive` calls `OnCreate` once the object is
 * active, and `SyncRunning` turns changes of the flags into `OnEnable` and `OnDisable`. Both call
 * through `Notify`, which logs failures. Routines go to the scheduler and destruction to the
 * world.
 */
#include "platform/scene/component.h"

#include <stdexcept>

#include "platform/scene/routine_scheduler.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// The parameters are taken by value because the coroutine outlives the call that made it.
Routine RunAfter(double seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void ThrowAbsent() {
  throw std::runtime_error("used an object or component that is not set or was destroyed");
}

void Component::Describe(Type<Component>& type) {
  type.Property("enabled", &Component::SetEnabled).Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SyncRunning();
}

void Component::Destroy() { Slot<World>().Doom(*this); }

RoutineId Component::StartRoutine(Routine routine) {
  // On an inactive object the routine is dropped and the id is 0.
  return object_->ActiveInHierarchy() ? Slot<RoutineScheduler>().Start(*this, std::move(routine)) : 0;
}

RoutineId Component::After(double seconds, std::function<void()> action) {
  return StartRoutine(RunAfter(seconds, std::move(action)));
}

void Component::StopRoutine(RoutineId id) { Slot<RoutineScheduler>().Stop(id); }
bool Component::IsRoutineRunning(RoutineId id) const { return Slot<RoutineScheduler>().IsRunning(id); }

void Component::CreateIfActive() {
  if (created_ || destroyed_ || !object_->ActiveInHierarchy()) return;
  // Set before the callback, so that neither a nested call nor a failure in it runs `OnCreate`
  // again.
  created_ = true;
  Notify(&Component::OnCreate);
}

void Component::SyncRunning() {
  const bool running = enabled_ && created_ && !destroyed_ && object_->ActiveInHierarchy();
  // The new state is stored before any callback, so a nested `SetEnabled` compares with the
  // current one. Without a change nothing is called.
  if (std::exchange(running_, running) == running) return;
  if (running && !started_) Slot<World>().QueueStart(*this);
  Notify(running ? &Component::OnEnable : &Component::OnDisable);
}

// Only exceptions derived from `std::exception` stop here; others reach the caller.
void Component::Notify(void (Component::*callback)()) {
  try {
    (this->*callback)();
  } catch (const std::exception& failure) {
    LogError(std::string(info_->name) + " on " + object_->Path() + ": " + failure.what());
  }
}

}  // namespace platform
