/*
 * Answers ray and capsule queries in two steps: the physics world proposes bodies by their bounds,
 * then the filter and the exact volume decide.
 */
#include "platform/physics/queries.h"

#include <algorithm>

#include "platform/physics/physics_world.h"

namespace platform {
namespace {

bool PassesFilter(const Collider& collider, const ColliderFilter& filter) {
  return filter.layers.Contains(collider.Object().layer) && (filter.triggers || !collider.isTrigger) &&
         (filter.roaming || !collider.Roaming());
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, const ColliderFilter& filter) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, length, filter);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, const ColliderFilter& filter) {
  // A zero vector has no direction, and normalizing it would give NaN.
  if (direction == Vec3()) return {};
  // At unit length, distances along the ray are world distances: directions (0, 0, 5) and (0, 0,
  // 1) give the same hits.
  const DVec3 along = glm::normalize(DVec3(direction));
  std::vector<RayHit> hits;
  for (const PhysicsWorld::Body* body : Slot<PhysicsWorld>().AlongRay(origin, along, length)) {
    if (!PassesFilter(*body->collider, filter)) continue;
    if (const auto crossing = body->volume.Raycast(origin, along, length)) {
      hits.push_back({body->collider, DVec3(origin) + along * crossing->distance, crossing->normal,
                      static_cast<float>(crossing->distance)});
    }
  }
  // Bodies come oldest first and a stable sort keeps that order among equal distances, so on a tie
  // Raycast returns the older collider.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

std::vector<Collider*> Overlapping(const Capsule& capsule, const ColliderFilter& filter) {
  std::vector<Collider*> colliders;
  for (const PhysicsWorld::Body* body : Slot<PhysicsWorld>().Near(capsule.Box())) {
    if (PassesFilter(*body->collider, filter) && body->volume.Touches(capsule))
      colliders.push_back(body->collider);
  }
  return colliders;
}

}  // namespace platform
