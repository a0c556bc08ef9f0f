/*
 * Collects the pairs that roaming colliders met during a frame and compares them with those of the
 * frame before. NotePath and NoteCollision fill the current maps; Report adds the watched roamers
 * where they stand, shifts the maps by one frame and has Tell notify both sides of each pair that
 * began, lasted or ended.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace platform {
namespace {

bool TouchesPath(const Volume& volume, const Capsule& start, std::span<const DVec3> corners) {
  for (std::size_t i = 1; i < corners.size(); ++i) {
    if (volume.Touches(start.Moved(corners[i - 1]), corners[i] - corners[i - 1])) return true;
  }
  // One corner means standing still; the loop above has no segment to test then.
  return corners.size() == 1 && volume.Touches(start.Moved(corners[0]));
}

bool Notices(const SphereCollider& roamer, const Collider& other) {
  return (roamer.isTrigger || other.isTrigger) && &roamer.Object() != &other.Object() &&
         roamer.meets.Contains(other.Object().layer);
}

}  // namespace

ContactTracker::ContactTracker() {
  App::Current().Every(Phase::Physics, [this] { Report(); });
}

void ContactTracker::NotePath(SphereCollider& roamer, const Capsule& start, std::span<const DVec3> corners) {
  Bounds region = start.Box();
  for (const DVec3& corner : corners) region = region.Joined(start.Moved(corner).Box());
  for (const PhysicsWorld::Body* body : Slot<PhysicsWorld>().Near(region)) {
    if (Notices(roamer, *body->collider) && TouchesPath(body->volume, start, corners)) {
      Record(overlaps_, roamer, *body->collider);
    }
  }
}

void ContactTracker::NoteCollision(Collider& mover, Collider& solid) { Record(collisions_, mover, solid); }

void ContactTracker::Record(Meetings& meetings, Collider& first, Collider& second) {
  // Ids 7 and 3 give the key (3, 7) whichever collider comes first, and a repeated meeting leaves
  // the first entry alone.
  meetings.try_emplace(std::minmax({PhysicsWorld::IdOf(first), PhysicsWorld::IdOf(second)}),
                       Meeting{&first, &second});
}

void ContactTracker::Tell(const Meeting& meeting, void (ContactListener::*notice)(Collider&)) {
  // A collider destroyed since the meeting was noted empties its reference, and neither side is
  // told.
  if (!meeting.first || !meeting.second) return;
  const auto tell = [&](const Collider& own, Collider& other) {
    for (ContactListener* listener : own.Object().GetAll<ContactListener>()) {
      if (!dynamic_cast<Component*>(listener)->Running()) continue;
      Guarded(own.Object().name, [&] { (listener->*notice)(other); });
    }
  };
  tell(*meeting.second, *meeting.first);
  tell(*meeting.first, *meeting.second);
}

void ContactTracker::Report() {
  std::erase_if(roamers_, [](const Ref<SphereCollider>& roamer) { return !roamer; });
  const DVec3 inPlace[1];
  for (SphereCollider* roamer : roamers_) {
    if (roamer->Running()) NotePath(*roamer, roamer->WorldCapsule(), inPlace);
  }

  // Current becomes last and last becomes old before anyone is told. A handler that moves a
  // character thus records into the emptied maps, for the next report, and does not disturb the
  // loops below.
  const Meetings oldOverlaps = std::exchange(lastOverlaps_, std::exchange(overlaps_, {}));
  const Meetings oldCollisions = std::exchange(lastCollisions_, std::exchange(collisions_, {}));
  for (const auto& [ids, meeting] : oldOverlaps) {
    if (!lastOverlaps_.contains(ids)) Tell(meeting, &ContactListener::OnTriggerExit);
  }
  for (const auto& [ids, meeting] : lastOverlaps_) {
    if (!oldOverlaps.contains(ids)) Tell(meeting, &ContactListener::OnTriggerEnter);
    Tell(meeting, &ContactListener::OnTriggerStay);
  }
  for (const auto& [ids, meeting] : lastCollisions_) {
    if (!oldCollisions.contains(ids)) Tell(meeting, &ContactListener::OnCollisionEnter);
  }
}

}  // namespace platform
