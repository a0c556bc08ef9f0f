#pragma once

#include <list>

#include "platform/scene/component.h"

namespace platform {

/// Resumes the routines of all components, in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  bool IsRunning(RoutineId id) const;
  void Resume(bool endOfFrame);
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    RoutineId id;
    Ref<Component> owner;
    int epoch;
    Routine routine;
    bool ended = false;

    bool Running() const { return !ended && owner && owner->routineEpoch_ == epoch; }
    void Finish();
  };

  std::list<Entry> entries_;
  RoutineId lastId_ = 0;
};

}  // namespace platform
