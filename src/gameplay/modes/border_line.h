#pragma once

#include "platform/base/math.h"

namespace Calculations {

enum class LineType { line, ray, segment };

/// A line, ray or segment with the intersection test of block footprints. Its tests write scratch values
/// into the line itself, so that a frame's many tests allocate nothing: one line must not be tested from two
/// places at once.
class Line {
 public:
  Line() = default;
  Line(platform::Vec3 Begin, platform::Vec3 End, LineType type = LineType::line)
      : begin(Begin), end(End), type(type) {}
  Line(float x1, float y1, float z1, float x2, float y2, float z2) : begin(x1, y1, z1), end(x2, y2, z2) {}

  /// Whether `point` lies on `line`, within the rounding of footprints; true unless `line` is a segment.
  bool PointIsInSegment(platform::Vec3 point, const Line& line);
  /// Where this line meets `line`, when they meet within both of their extents.
  bool TryFindIntersection(platform::Vec3& intersection, const Line& line);

  platform::Vec3 begin{};
  platform::Vec3 end{};
  LineType type = LineType::line;

 private:
  platform::Vec3 a{}, b{}, c{};
  platform::Vec3 lineVec1{}, lineVec2{}, lineVec3{};
  platform::Vec3 crossVec1and2{}, crossVec3and2{};
};

/// Each component rounded to `max` decimals, halves to the even neighbour.
platform::Vec3 Fix(platform::Vec3 point, int max);
float Fix(float value, int max);

}  // namespace Calculations
