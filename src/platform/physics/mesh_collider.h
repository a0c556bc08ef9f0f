#pragma once

#include <memory>
#include <span>

#include "platform/base/shape.h"
#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);
  Volume BuildVolume() const override;

  Vec3 size{1};
};

/// A collider of triangles: those of a primitive, or any that code gives it.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);
  Volume BuildVolume() const override;

  /// Replaces the primitive. Three corners for each triangle a, b, c, with cross(b - a, c - a) outwards.
  void SetTriangles(std::span<const Vec3> corners);

  ShapeKind shape = ShapeKind::box;
  Vec3 size{1};
  Vec2 taper{1};
  int segments = Shape().segments;

 private:
  std::shared_ptr<const CollisionMesh> triangles_;
};

}  // namespace platform
