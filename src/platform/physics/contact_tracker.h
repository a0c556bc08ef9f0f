#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/physics/round_collider.h"

namespace platform {

/// Finds what the roaming colliders met in a frame, and tells the `ContactListener`s what has changed.
class ContactTracker {
 public:
  ContactTracker();

  void Watch(SphereCollider& roamer) { roamers_.emplace_back(&roamer); }
  /// `corners` are offsets from `start`.
  void NotePath(SphereCollider& roamer, const Capsule& start, std::span<const DVec3> corners);
  void NoteCollision(Collider& mover, Collider& solid);

 private:
  struct Meeting {
    Ref<Collider> first, second;
  };
  /// By the ids of the two bodies, the lower one first.
  using Meetings = std::map<std::pair<int, int>, Meeting>;

  static void Record(Meetings& meetings, Collider& first, Collider& second);
  static void Tell(const Meeting& meeting, void (ContactListener::*notice)(Collider&));
  void Report();

  std::vector<Ref<SphereCollider>> roamers_;
  Meetings overlaps_, lastOverlaps_;
  Meetings collisions_, lastCollisions_;
};

}  // namespace platform
