/*
 * Measures how far a capsule is from a triangle or another capsule, and where a ray crosses
 * either. Separate first finds the nearest pair of points between the capsule's axis and the
 * obstacle, ignoring thickness; SeparationOf then takes off the radii. A sphere or a single point
 * is a capsule with equal ends, which is how the ray test against a capsule reuses the same
 * arithmetic.
 */
#include "platform/physics/geometry/primitives.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr double kNoLength = 1e-9;
constexpr double kRayTolerance = 1e-7;
constexpr int kMaxRaySteps = 48;

/// A point of a capsule's axis and a point of an obstacle.
struct PointPair {
  DVec3 onAxis, onObstacle;

  double DistanceSquared() const { return glm::dot(onAxis - onObstacle, onAxis - onObstacle); }
};

// Clamped to the span's ends. A span without length gives 0, so a sphere's axis needs no special
// case.
double FractionAlong(DVec3 offset, DVec3 span) {
  const double lengthSquared = glm::dot(span, span);
  return lengthSquared > 0 ? std::clamp(glm::dot(offset, span) / lengthSquared, 0.0, 1.0) : 0.0;
}

// Finds where the two endless lines come closest, clamps that to the axis, then projects onto the
// edge and back onto the axis. With an axis from (0,0,0) to (0,2,0) and an edge from (1,1.5,-1) to
// (1,1.5,1), skew is 16 and start is 12/16 = 0.75, which gives (0,1.5,0) and (1,1.5,0). Parallel
// or zero-length input has no such place and starts from the middle.
PointPair NearestToSegment(const Capsule& capsule, DVec3 from, DVec3 to) {
  const DVec3 axis = capsule.b - capsule.a;
  const DVec3 edge = to - from;
  const DVec3 across = glm::cross(axis, edge);
  const double skew = glm::dot(across, across);
  const double start = skew > 1e-18 ? glm::dot(glm::cross(from - capsule.a, edge), across) / skew : 0.5;
  const DVec3 guess = capsule.a + axis * std::clamp(start, 0.0, 1.0);
  const DVec3 onEdge = from + edge * FractionAlong(guess - from, edge);
  return {capsule.a + axis * FractionAlong(onEdge - capsule.a, axis), onEdge};
}

/// Whether the point lies straight above or below the face. `normal` may have any length.
bool Covers(const Face& face, DVec3 normal, DVec3 point) {
  // The products below grow with the normal, so the slack does too. Being negative, it lets in
  // points on the rim, where rounding could otherwise put a point outside both faces that share an
  // edge.
  const double slack = -1e-12 * glm::dot(normal, normal);
  return glm::dot(glm::cross(face.b - face.a, point - face.a), normal) >= slack &&
         glm::dot(glm::cross(face.c - face.b, point - face.b), normal) >= slack &&
         glm::dot(glm::cross(face.a - face.c, point - face.c), normal) >= slack;
}

PointPair NearestToFace(const Capsule& capsule, const Face& face) {
  const DVec3 normal = face.Normal();
  const double heightA = glm::dot(capsule.a - face.a, normal);
  const double heightB = glm::dot(capsule.b - face.a, normal);
  const auto foot = [&](DVec3 point) { return point - normal * glm::dot(point - face.a, normal); };

  const bool aIsLower = std::abs(heightA) <= std::abs(heightB);
  DVec3 lowest = aIsLower ? capsule.a : capsule.b;
  // An axis that passes through the plane is nearest where it crosses: heights 3 and -1 give 3/4
  // of the way from a to b.
  if (heightA * heightB < 0) lowest = glm::mix(capsule.a, capsule.b, heightA / (heightA - heightB));
  if (Covers(face, normal, lowest)) return {lowest, foot(lowest)};

  // With the axis's lowest point beside the face, nothing within the face is nearer than its rim.
  return std::min(
      {NearestToSegment(capsule, face.a, face.b), NearestToSegment(capsule, face.b, face.c),
       NearestToSegment(capsule, face.c, face.a)},
      [](const PointPair& x, const PointPair& y) { return x.DistanceSquared() < y.DistanceSquared(); });
}

Separation SeparationOf(const PointPair& pair, double radius, double obstacleRadius) {
  const double distance = std::sqrt(pair.DistanceSquared());
  // Too short a distance gives no usable direction, so the normal stays zero and callers must
  // allow for that. The gap is still valid: minus the sum of the radii.
  const DVec3 normal = distance > kNoLength ? (pair.onAxis - pair.onObstacle) / distance : DVec3();
  return {distance - radius - obstacleRadius, pair.onObstacle + normal * obstacleRadius, normal};
}

}  // namespace

Bounds Face::Box() const { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }

Bounds Capsule::Box() const { return {glm::min(a, b) - radius, glm::max(a, b) + radius}; }

Separation Separate(const Capsule& capsule, const Face& obstacle) {
  return SeparationOf(NearestToFace(capsule, obstacle), capsule.radius, 0);
}

Separation Separate(const Capsule& capsule, const Capsule& obstacle) {
  return SeparationOf(NearestToSegment(capsule, obstacle.a, obstacle.b), capsule.radius, obstacle.radius);
}

// The normal's length cancels out in the division, so it is normalized only for the result.
// Starting 6 above a level face with direction (0,-2,0) gives a distance of 3. Faces are hit from
// both sides; the caller tells them apart by the normal.
std::optional<RayCrossing> CrossRay(DVec3 origin, DVec3 direction, const Face& face) {
  const DVec3 normal = glm::cross(face.b - face.a, face.c - face.a);
  const double approach = glm::dot(direction, normal);
  if (approach == 0) return {};
  const double distance = glm::dot(face.a - origin, normal) / approach;
  if (distance < 0 || !Covers(face, normal, origin + direction * distance)) return {};
  return RayCrossing{distance, glm::normalize(normal)};
}

// Steps a point along the ray until it is within tolerance of the surface. Each step goes as far
// as the tangent plane there: a gap of 2 closed at a rate of 0.5 allows 4. Because the capsule is
// convex, that cannot overshoot. A ray that turns away, or runs out of steps, is a miss.
std::optional<RayCrossing> CrossRay(DVec3 origin, DVec3 direction, const Capsule& capsule) {
  double distance = 0;
  for (int step = 0; step < kMaxRaySteps; ++step) {
    const DVec3 tip = origin + direction * distance;
    const Separation separation = Separate({tip, tip, 0}, capsule);
    const double approach = -glm::dot(direction, separation.normal);
    if (approach <= 0 || separation.gap < -kRayTolerance) return {};
    if (separation.gap < kRayTolerance) return RayCrossing{distance, separation.normal};
    distance += separation.gap / approach;
  }
  return {};
}

}  // namespace platform
