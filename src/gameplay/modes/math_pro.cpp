/*
 * Measures a block's box from its renderers and tests whether points lie over its footprint,
 * alongside angle and random-vector helpers. The circle and box tests try a fixed set of offsets,
 * each going through PointInBorder to PointInPolygon, which counts crossings with the border's
 * horizontal edges. Those edges lie at y = 0 and lines in different planes never meet, so points
 * have to be brought to that height first.
 */
#include "gameplay/modes/math_pro.h"

#include <cmath>
#include <optional>

#include "platform/base/random_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"

namespace Calculations {
namespace {

const std::vector<platform::Vec3> kCircleVectors = {{0, 0, 0},        {0, 0, 1},        {0, 0, -1},
                                                    {1, 0, 0},        {-1, 0, 0},       {0.5f, 0, 0.5f},
                                                    {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f}};
// Corners at 1 from the centre make the scale half a side: 0.5 tests a square 1 wide.
const std::vector<platform::Vec3> kBoxVectors = {{0, 0, 0}, {1, 0, 1}, {-1, 0, 1}, {1, 0, -1}, {-1, 0, -1}};

// In doubles, so that a vector with itself gives a dot product of 1 and so no angle.
template <class V>
float Angle(V a, V b) {
  using Wide = glm::vec<V::length(), double>;
  // A vector shorter than 1e-5 becomes zero, so its dot product is 0 and its angle to anything is
  // a right angle.
  const auto unit = [](Wide v) { return glm::length(v) > 1e-5 ? v / glm::length(v) : Wide(0); };
  const double d = glm::dot(unit(Wide(a)), unit(Wide(b)));
  // Rounding can push the product just over 1, where acos would give NaN.
  return d >= 1 ? 0.0f : static_cast<float>(std::acos(d));
}

// Both check lines of a footprint test run across the level: along x at the point's z and along z at its x.
// Beyond the edges' extent on either axis (with room for the rounding of the tests) one of them meets no
// edge, and the test would fail; this answers that without the eight intersections.
bool WithinReach(platform::Vec3 point, const std::vector<Line>& edges) {
  constexpr float kRoom = 0.05f;
  if (edges.empty()) return false;
  platform::Vec2 least(edges.front().begin.x, edges.front().begin.z), most = least;
  for (const Line& edge : edges) {
    for (const platform::Vec3& end : {edge.begin, edge.end}) {
      least = glm::min(least, platform::Vec2(end.x, end.z));
      most = glm::max(most, platform::Vec2(end.x, end.z));
    }
  }
  return point.x >= least.x - kRoom && point.x <= most.x + kRoom && point.z >= least.y - kRoom &&
         point.z <= most.y + kRoom;
}

}  // namespace

BorderInfo MathPro::Border(const platform::SceneObject& target) {
  std::optional<platform::Bounds> bounds;
  for (const platform::MeshRenderer* renderer : target.GetAllBelow<platform::MeshRenderer>()) {
    // Disabled renderers add nothing to the box; if none is left, a default Bounds is used.
    if (!renderer->Enabled()) continue;
    const platform::Bounds world = renderer->WorldBounds();
    const platform::Bounds fixed{Fix(world.min, 3), Fix(world.max, 3)};
    bounds = bounds ? bounds->Joined(fixed) : fixed;
  }
  const platform::Bounds box = bounds.value_or(platform::Bounds{});
  BorderInfo border;
  border.center = target.LocalToWorld();
  // The target's rotation and scale stay, but its pivot gives way to the middle of the box, since
  // UpdateVertexes places the corners half a size to either side of the origin.
  border.center[3] = platform::Vec4(box.Center(), 0);
  border.originalSize = box.Size();
  border.size = border.originalSize / target.Scale();
  return border;
}

bool MathPro::PointInPolygon(platform::Vec3 point, const std::vector<Line>& edjes, platform::Vec3 direction) {
  const platform::Vec3 p = Fix(point, 2);
  // The shortcut reasons about check lines along x and z, so it applies only when direction is x.
  if (direction == platform::kRight && !WithinReach(p, edjes)) return false;
  const Line xCheckLine(p, p + direction);
  const Line zCheckLine(p, p + platform::kForward);
  int countX = 0;
  int countZ = 0;
  platform::Vec3 intersection;
  // Each edge is copied because the intersection test writes scratch values into the line it is
  // called on, and the list is const.
  for (Line edge : edjes) {
    if (edge.TryFindIntersection(intersection, xCheckLine)) ++countX;
    if (edge.TryFindIntersection(intersection, zCheckLine)) ++countZ;
  }
  // Zero is even, hence the tests above 0. For a square from -1 to 1, the point (0, 0, 0) meets
  // two edges on each check line and is inside; at x = 3 the line along z meets none.
  return countX > 0 && countZ > 0 && countX % 2 == 0 && countZ % 2 == 0;
}

bool MathPro::PointInBorder(platform::Vec3 point, BorderInfo& border) {
  return PointInPolygon(point, border.HorizontalEdges(), platform::kRight);
}

bool MathPro::AnyInBorder(platform::Vec3 center, BorderInfo& border, float scale,
                          const std::vector<platform::Vec3>& offsets) {
  // Without an extent only the centre is tested.
  if (scale <= 0) return PointInPolygon(center, border.HorizontalEdges(), platform::kRight);
  for (const platform::Vec3& offset : offsets) {
    if (PointInBorder(center + offset * scale, border)) return true;
  }
  return false;
}

bool MathPro::CircleInBorder(platform::Vec3 center, BorderInfo& border, float radius) {
  return AnyInBorder(center, border, radius, kCircleVectors);
}

bool MathPro::BoxInBorder(platform::Vec3 center, BorderInfo& border, float scale) {
  return AnyInBorder(center, border, scale, kBoxVectors);
}

platform::Vec3 MathPro::GenerateDirection(platform::Vec3 a, platform::Vec3 b) {
  return platform::Normalized(b - a);
}

float MathPro::AngleBetweenVectors(platform::Vec3 a, platform::Vec3 b) { return Angle(a, b); }
float MathPro::AngleBetweenVectors(platform::Vec2 a, platform::Vec2 b) { return Angle(a, b); }

bool MathPro::PointIsInVisibiltyAngle(platform::Vec3 startPoint, platform::Vec3 direction,
                                      platform::Vec3 targetPoint, float angle) {
  // The angle is the full width of the view in degrees: 90 accepts targets less than 45 to either
  // side. The comparison is strict, so 0 accepts nothing, not even a target straight ahead.
  return Angle(platform::Normalized(targetPoint - startPoint), direction) * 57.29578f < angle * 0.5f;
}

bool MathPro::PointIsInVisibiltyAngle(platform::Vec2 startPoint, platform::Vec2 direction,
                                      platform::Vec2 targetPoint, float angle) {
  return Angle(platform::Normalized(targetPoint - startPoint), direction) * 57.29578f < angle * 0.5f;
}

platform::Vec3 MathPro::GenerateRandomVector(platform::Vec3 min, platform::Vec3 max) {
  platform::RandomSource& random = platform::Random();
  // Braces evaluate from left to right, so the draws are taken in the order x, y, z.
  return {random.Float(min.x, max.x), random.Float(min.y, max.y), random.Float(min.z, max.z)};
}

platform::Vec3 MathPro::GenerateRandomPointInSphere(platform::Vec3 center, platform::Vec3 radius) {
  return center + GenerateRandomVector(platform::Vec3(0), radius);
}

}  // namespace Calculations
