#pragma once

#include <optional>

#include "platform/base/math.h"

/// Collision arithmetic is done in doubles: in floats, the seams between triangles are felt as edges.
namespace platform {

using DVec3 = glm::dvec3;

/// Its outside is where cross(b - a, c - a) points.
struct Face {
  DVec3 a, b, c;

  DVec3 Normal() const { return glm::normalize(glm::cross(b - a, c - a)); }
  Bounds Box() const;
};

/// Every point within `radius` of the segment from `a` to `b`; a sphere when those are the same.
struct Capsule {
  DVec3 a, b;
  double radius = 0;

  DVec3 Center() const { return (a + b) * 0.5; }
  Capsule Moved(DVec3 offset) const { return {a + offset, b + offset, radius}; }
  Capsule Grown(double margin) const { return {a, b, radius + margin}; }
  Bounds Box() const;
  Bounds SweptBox(DVec3 motion) const { return Box().Joined(Moved(motion).Box()); }
};

/// How a capsule stands to an obstacle.
struct Separation {
  double gap = 0;  ///< Between the two surfaces; negative when they overlap.
  DVec3 point;     ///< The obstacle's nearest point.
  DVec3 normal;    ///< From there to the capsule's axis; zero when the axis runs through the obstacle.
};

Separation Separate(const Capsule& capsule, const Face& obstacle);
Separation Separate(const Capsule& capsule, const Capsule& obstacle);

/// Where a ray meets a surface, in lengths of the ray's direction.
struct RayCrossing {
  double distance = 0;
  DVec3 normal;  ///< Outwards, so it points along the ray when that comes from within.
};

std::optional<RayCrossing> CrossRay(DVec3 origin, DVec3 direction, const Face& face);
/// `direction` has length 1. A ray that starts inside meets nothing.
std::optional<RayCrossing> CrossRay(DVec3 origin, DVec3 direction, const Capsule& capsule);

}  // namespace platform
