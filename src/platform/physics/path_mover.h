#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

/// Takes a platform along a path and back again, and turns it. Where it is depends only on how long it
/// has been running and not held.
class PathMover : public Component {
 public:
  static void Describe(Type<PathMover>& type);

  void OnStart() override;
  void OnUpdate() override;

  std::vector<Vec3> path;  ///< The stops after the starting place, as offsets from it.
  float seconds = 3;       ///< From one stop to the next; without any, the platform stays.
  float pause = 0;         ///< Seconds at each stop.
  float phase = 0;         ///< How much of the round trip is over at the start, from 0 to 1.
  Vec3 spin;               ///< Degrees a second.
  bool held = false;       ///< Stands where it is, and its time does not run.

 private:
  Vec3 OffsetAt(double time) const;

  Vec3 home_;
  Quat homeRotation_;
  double elapsed_ = 0;
};

}  // namespace platform
