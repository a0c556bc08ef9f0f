#pragma once

#include <vector>

#include "platform/base/math.h"

namespace platform {

/// Named as assets write them.
enum class ShapeKind {
  box,
  wedge,     ///< A ramp that rises towards +z.
  prism,     ///< A two-sided ramp whose ridge runs along z.
  cylinder,  ///< Upright, like the cone and the capsule.
  cone,
  sphere,
  capsule,
};

/// A convex primitive that fills a box of `size` centred on the origin. What is drawn and what is hit are
/// both made from it.
struct Shape {
  ShapeKind kind = ShapeKind::box;
  Vec3 size{1};
  float bevel = 0;    ///< How much is cut off the edges of a box or a cylinder; held to half its size.
  Vec2 taper{1};      ///< Scales x and z at the top.
  int segments = 12;  ///< Round the axis; held to [3, 64].

  Bounds LocalBounds() const;
  bool operator==(const Shape&) const = default;
};

/// Three corners for each triangle a, b, c, such that cross(b - a, c - a) points outwards. None is without
/// area, and neighbours share their corners exactly.
std::vector<Vec3> Triangulate(const Shape& shape);

}  // namespace platform
