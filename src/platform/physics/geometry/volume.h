#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/geometry/collision_mesh.h"
#include "platform/physics/geometry/obstacle.h"

namespace platform {

/// The space that a body takes up in the world: a capsule, or a placed mesh.
class Volume {
 public:
  Volume() = default;
  explicit Volume(const Capsule& capsule);
  /// A mesh that is missing or scaled to nothing takes up no space.
  Volume(std::shared_ptr<const CollisionMesh> mesh, const Mat4& placement);

  const Bounds& Box() const { return box_; }
  const std::optional<Capsule>& AsCapsule() const { return capsule_; }

  /// Appends the pieces that may reach into `region`, marked as belonging to `body`.
  void CollectObstacles(const Bounds& region, int body, std::vector<Obstacle>& obstacles) const;
  /// The triangles of a mesh, in world space; none for a capsule.
  std::vector<Face> Faces() const;

  std::optional<RayCrossing> Raycast(DVec3 origin, DVec3 direction, double length) const;
  bool Contains(DVec3 point) const;
  /// Whether the capsule overlaps this anywhere along its motion.
  bool Touches(const Capsule& capsule, DVec3 motion = {}) const;

 private:
  Face Placed(const Face& face) const;

  std::optional<Capsule> capsule_;
  std::shared_ptr<const CollisionMesh> mesh_;
  glm::dmat4 toWorld_;
  glm::dmat4 toMesh_;
  bool mirrored_ = false;
  Bounds box_;
};

}  // namespace platform
