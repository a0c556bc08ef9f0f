#pragma once

#include <optional>
#include <vector>

#include "platform/physics/collider.h"

/// Questions to the running colliders of the current app.
namespace platform {

/// Which colliders a query sees. By default: the solid world.
struct ColliderFilter {
  LayerMask layers = LayerMask::All();
  bool triggers = false;
  bool roaming = false;  ///< Characters and the like.
};

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

inline constexpr float kEndlessRay = 1e9f;

/// The nearest hit. A ray meets surfaces only from outside; its direction may have any length.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kEndlessRay,
                              const ColliderFilter& filter = {});
/// One hit for each collider, the nearest first.
std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length, const ColliderFilter& filter = {});

/// The colliders that reach into the capsule, or hold it.
std::vector<Collider*> Overlapping(const Capsule& capsule, const ColliderFilter& filter = {});

}  // namespace platform
