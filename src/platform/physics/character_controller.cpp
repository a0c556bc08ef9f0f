/*
 * Feeds a capsule grown by the skin to MoveCapsule, puts the object where the result ends, then
 * reports the path and the contacts. The footing of one move goes into the next, which lets the
 * mover follow slopes downhill.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/contact_tracker.h"
#include "platform/physics/geometry/capsule_mover.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(CharacterController);

void CharacterController::Describe(Type<CharacterController>& type) {
  type.Base<CapsuleCollider>()
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("skinWidth", &CharacterController::skinWidth);
}

void CharacterController::Move(Vec3 motion, Vec3 carried) {
  if (!Running()) return;
  PhysicsWorld& world = Slot<PhysicsWorld>();
  const Capsule capsule = WorldCapsule().Grown(skinWidth);
  const MoveResult result =
      MoveCapsule({capsule, motion, carried, slopeLimit, footing_},
                  [&](const Bounds& region) { return world.SolidsNear(region, meets); });
  Object().SetPosition(DVec3(Object().Position()) + result.offset);
  footing_ = result.footing;
  grounded_ = result.grounded;
  // The offset from being carried is not part of travelled, so a ride on moving ground does not
  // count as speed.
  velocity_ = Vec3(result.travelled) / Time::Delta();

  ContactTracker& contacts = Slot<ContactTracker>();
  contacts.NotePath(*this, capsule, result.path);
  for (const MoveContact& contact : result.contacts) {
    // Looked up anew for each contact, since an earlier onHit handler may have disabled the
    // collider.
    const PhysicsWorld::Body* touched = world.Find(contact.body);
    if (!touched) continue;
    contacts.NoteCollision(*this, *touched->collider);
    onHit.Invoke({this, touched->collider, contact.point, contact.normal, contact.onEdge});
  }
}

}  // namespace platform
