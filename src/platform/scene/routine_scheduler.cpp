/*
 * Holds started routines in the order of their ids and resumes those that are due. An entry runs
 * until it ends, is stopped, or its owner is gone or has a new epoch.
 */
#include "platform/scene/routine_scheduler.h"

#include <algorithm>

#include "platform/scene/app.h"
#include "platform/scene/types/type_info.h"

namespace platform {

void RoutineScheduler::Entry::Finish() {
  ended = true;
  Guarded(owner->Info().name, [this] { routine.RethrowFailure(); });
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  // A list keeps this reference valid when the routine starts others during Begin.
  Entry& entry = entries_.emplace_back(Entry{++lastId_, &owner, owner.routineEpoch_, std::move(routine)});
  if (entry.routine.Begin()) entry.Finish();
  return entry.id;
}

void RoutineScheduler::Stop(RoutineId id) {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  // Only marked, because a routine may stop itself while it runs; Resume erases the entry later.
  if (entry != entries_.end()) entry->ended = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  return entry != entries_.end() && entry->Running();
}

void RoutineScheduler::Resume(bool endOfFrame) {
  const RoutineId lastStarted = lastId_;
  for (Entry& entry : entries_) {
    // Routines started during this pass had their first run in Start and wait for the next pass.
    if (entry.id > lastStarted) break;
    if (entry.Running() && entry.routine.ResumeIfDue(endOfFrame)) entry.Finish();
  }
  entries_.remove_if([](const Entry& entry) { return !entry.Running(); });
}

}  // namespace platform
