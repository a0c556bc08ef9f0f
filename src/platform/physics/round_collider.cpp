/*
 * Builds the world capsule of a round collider from its local size and its object's position,
 * scale and up axis.
 */
#include "platform/physics/round_collider.h"

#include <algorithm>

#include "platform/physics/contact_tracker.h"
#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(SphereCollider);
VELTO_COMPONENT(CapsuleCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>()
      .Field("radius", &SphereCollider::radius)
      .Field("roaming", &SphereCollider::roaming)
      .Field("meets", &SphereCollider::meets);
}

void SphereCollider::OnCreate() {
  if (roaming) Slot<ContactTracker>().Watch(*this);
}

Capsule SphereCollider::WorldCapsule() const {
  const Vec3 scale = glm::abs(Object().Scale());
  const DVec3 middle = Object().PointToWorld(center);
  // Two equal ends make a sphere. The largest scale counts: radius 0.5 at scale (1, 2, 3) becomes
  // 1.5.
  return {middle, middle, radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Base<SphereCollider>().Field("height", &CapsuleCollider::height);
}

Capsule CapsuleCollider::WorldCapsule() const {
  const Vec3 scale = glm::abs(Object().Scale());
  const float worldRadius = radius * std::max(scale.x, scale.z);
  const DVec3 middle = Object().PointToWorld(center);
  // The height includes both caps: height 2 and radius 0.5 leave a half axis of 0.5. A height
  // below the diameter gives zero, hence a sphere.
  const DVec3 halfAxis = Object().Up() * std::max(0.0f, height * scale.y / 2 - worldRadius);
  return {middle - halfAxis, middle + halfAxis, worldRadius};
}

}  // namespace platform
