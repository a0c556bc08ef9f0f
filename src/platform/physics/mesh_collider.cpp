/*
 * Turns box and mesh colliders into world-space volumes. Primitives are triangulated once for each
 * distinct shape and shared, with size left to the placement matrix where possible. Triangles
 * given by code take precedence over the primitive.
 */
#include "platform/physics/mesh_collider.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/types/type.h"

namespace platform {
namespace {

/// The meshes of primitives, which all colliders of a shape share.
class PrimitiveMeshes {
 public:
  std::shared_ptr<const CollisionMesh> Get(const Shape& shape) {
    // Shapes are compared whole, so any differing field gets its own mesh. Entries are never
    // dropped.
    for (const auto& [known, mesh] : meshes_) {
      if (known == shape) return mesh;
    }
    return meshes_.emplace_back(shape, std::make_shared<CollisionMesh>(Triangulate(shape))).second;
  }

 private:
  std::vector<std::pair<Shape, std::shared_ptr<const CollisionMesh>>> meshes_;
};

Volume PrimitiveVolume(const Collider& collider, Shape shape) {
  // Only a capsule changes its proportions with its size; all others are one mesh, stretched.
  const Vec3 stretch = shape.kind == ShapeKind::capsule ? Vec3(1) : std::exchange(shape.size, Vec3(1));
  // By now the size has moved out of the shape: boxes sized (2,1,1) and (5,3,1) look up the same
  // mesh and differ only in the matrix. Centre and stretch act in the object's own space, before
  // LocalToWorld.
  return {Slot<PrimitiveMeshes>().Get(shape),
          collider.Object().LocalToWorld() * Compose(collider.center, {}, stretch)};
}

}  // namespace

VELTO_COMPONENT(BoxCollider);
VELTO_COMPONENT(MeshCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Collider>().Field("size", &BoxCollider::size);
}

Volume BoxCollider::BuildVolume() const { return PrimitiveVolume(*this, {.size = size}); }

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Base<Collider>()
      .Field("shape", &MeshCollider::shape)
      .Field("size", &MeshCollider::size)
      .Field("taper", &MeshCollider::taper)
      .Field("segments", &MeshCollider::segments);
}

Volume MeshCollider::BuildVolume() const {
  // Size, taper and segments have no effect on given triangles; only the centre does.
  if (triangles_) return {triangles_, glm::translate(Object().LocalToWorld(), center)};
  return PrimitiveVolume(*this, {.kind = shape, .size = size, .taper = taper, .segments = segments});
}

void MeshCollider::SetTriangles(std::span<const Vec3> corners) {
  // A new mesh replaces the old one, so a Volume built earlier keeps its triangles until it is
  // rebuilt. Empty corners still make a mesh, one without faces, and the primitive does not come
  // back.
  triangles_ = std::make_shared<CollisionMesh>(corners);
  Reshaped();
}

}  // namespace platform
