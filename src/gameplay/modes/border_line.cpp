/*
 * Intersects lines, rays and segments with tolerances made by rounding. TryFindIntersection first
 * solves for the point as if both lines were endless, then rejects it by ray direction and segment
 * extent.
 */
#include "gameplay/modes/border_line.h"

#include <cmath>
#include <iterator>

namespace Calculations {

float Fix(float value, int max) {
  // The same powers as std::pow gives, without its cost on every test of every racer's footprint each frame.
  static constexpr double kPowers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  const double scale = max >= 0 && max < std::ssize(kPowers) ? kPowers[max] : std::pow(10.0, max);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

platform::Vec3 Fix(platform::Vec3 point, int max) {
  return {Fix(point.x, max), Fix(point.y, max), Fix(point.z, max)};
}

bool Line::PointIsInSegment(platform::Vec3 point, const Line& line) {
  if (line.type != LineType::segment) return true;
  a = Fix(line.end - line.begin, 3);
  b = Fix(point - line.begin, 3);
  c = Fix(line.end - point, 3);
  // On a segment the distances to both ends add up to its length: 0.5 and 1.5 on a length of 2
  // pass, 2.5 and 0.5 do not.
  if (Fix(std::abs(glm::length(a) - (glm::length(b) + glm::length(c))), 4) != 0) return false;
  // Catches points slightly to the side. A point 0.005 beside the middle of a segment 2 long adds
  // just 0.000025 to the distances and passes above, but its cross product of 0.005 fails here.
  const platform::Vec3 cross = Fix(glm::cross(platform::Normalized(a), platform::Normalized(b)), 3);
  return cross == platform::Vec3(0);
}

bool Line::TryFindIntersection(platform::Vec3& intersection, const Line& line) {
  lineVec1 = end - begin;
  lineVec2 = line.end - line.begin;
  lineVec3 = line.begin - begin;
  crossVec1and2 = glm::cross(lineVec1, lineVec2);
  crossVec3and2 = glm::cross(lineVec3, lineVec2);
  const float crossLength2 = glm::dot(crossVec1and2, crossVec1and2);
  const bool coplanar = std::abs(glm::dot(lineVec3, crossVec1and2)) < 0.0001f;
  // Parallel lines have a cross product near zero, which would be the divisor below.
  if (!coplanar || crossLength2 <= 0.0001f) {
    intersection = platform::Vec3(0);
    return false;
  }
  // The position along this line, 0 at begin and 1 at end: from x = 0 to x = 4, a crossing at x =
  // 1 gives 0.25. The point is written even if a later test returns false, so use it only on true.
  const float s = glm::dot(crossVec3and2, crossVec1and2) / crossLength2;
  intersection = Fix(begin + lineVec1 * s, 2);
  // A ray's start lies behind a point when the way back to its start runs along the ray.
  const auto behind = [&](const Line& ray) {
    return glm::dot(platform::Normalized(ray.begin - intersection),
                    platform::Normalized(ray.end - ray.begin)) > 0;
  };
  if (line.type == LineType::ray) {
    if (behind(line)) return false;
  } else if (type == LineType::ray && behind(*this)) {
    return false;
  }
  return PointIsInSegment(intersection, line) && PointIsInSegment(intersection, *this);
}

}  // namespace Calculations
