#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/physics/geometry/bounds_tree.h"
#include "platform/physics/geometry/primitives.h"

namespace platform {

/// Triangles in their own space, searchable by place. It never changes, so any number of bodies share one.
class CollisionMesh {
 public:
  /// Three corners for each triangle, wound as `Face` says. Triangles without area are dropped.
  explicit CollisionMesh(std::span<const Vec3> corners);

  const std::vector<Face>& Faces() const { return faces_; }
  const Bounds& Box() const { return box_; }
  std::vector<int> FacesTouching(const Bounds& bounds) const { return tree_.Touching(bounds); }

  /// The first face that the ray meets from outside.
  std::optional<RayCrossing> Raycast(DVec3 origin, DVec3 direction, double length) const;
  bool Contains(DVec3 point) const;

 private:
  std::optional<RayCrossing> FirstCrossing(DVec3 origin, DVec3 direction, double length,
                                           bool fromOutside) const;

  std::vector<Face> faces_;
  Bounds box_;
  BoundsTree tree_;
};

}  // namespace platform
