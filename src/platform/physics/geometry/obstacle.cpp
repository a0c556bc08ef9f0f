#include "platform/physics/geometry/obstacle.h"

namespace platform {

Separation Obstacle::From(const Capsule& capsule) const {
  return std::visit([&](const auto& shape) { return Separate(capsule, shape); }, piece);
}

// The gap to a convex piece is convex in time, so advancing along its tangent never oversteps.
std::optional<Impact> Sweep(const Capsule& capsule, DVec3 motion, const Obstacle& obstacle) {
  constexpr double kTouching = 1e-6;
  constexpr int kMaxAdvances = 32;

  Impact impact;
  for (int advance = 0; advance < kMaxAdvances; ++advance) {
    impact.separation = obstacle.From(capsule.Moved(motion * impact.fraction));
    const double approach = -glm::dot(motion, impact.separation.normal);
    if (approach <= 0) return {};
    if (impact.separation.gap < kTouching) break;
    impact.fraction += impact.separation.gap / approach;
    if (impact.fraction > 1) return {};
  }
  return impact;
}

}  // namespace platform
