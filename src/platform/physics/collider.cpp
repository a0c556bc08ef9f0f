/*
 * Keeps the physics world's bodies in step with the colliders: enabling adds one, disabling
 * removes it, and a change of shape marks it stale.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/types/type.h"

namespace platform {

void Collider::Describe(Type<Collider>& type) {
  type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

void Collider::Reshaped() { Slot<PhysicsWorld>().MarkStale(*this); }
void Collider::OnEnable() { Slot<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Slot<PhysicsWorld>().Remove(*this); }

}  // namespace platform
