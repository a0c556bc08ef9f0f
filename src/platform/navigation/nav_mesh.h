#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace platform {

/// The walker that a navigation mesh is made for, and how finely the ground is sampled.
struct NavMeshSettings {
  float cellSize = 0.25f;    ///< Units across a sample. Finer finds narrower ways and takes longer.
  float cellHeight = 0.2f;   ///< Units up a sample.
  float agentHeight = 1.8f;  ///< Lower ceilings are not walkable.
  float agentRadius = 0.4f;  ///< Kept from walls and edges.
  float agentClimb = 0.5f;   ///< Higher steps are walls.
  float maxSlope = 45;       ///< Degrees. Steeper ground is not walkable.
};

/// Where a walker can go on ground made of triangles, and the way there. Built once; queries are cheap.
class NavMesh {
 public:
  /// From three corners for each triangle, in world space. None when nothing is walkable.
  static std::unique_ptr<NavMesh> Build(std::span<const Vec3> corners, const NavMeshSettings& settings = {});
  /// From the solid colliders of the loaded scenes.
  static std::unique_ptr<NavMesh> FromColliders(const NavMeshSettings& settings = {});

  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The point of the mesh nearest to `point`, within `radius` across and up and down.
  std::optional<Vec3> NearestPoint(Vec3 point, float radius) const;
  /// The corners of the way from the start to the goal, both included. An unreachable goal gives the way to
  /// the reachable point nearest it; a start off the mesh gives none.
  std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

 private:
  struct Detail;
  explicit NavMesh(std::unique_ptr<Detail> detail);

  std::unique_ptr<Detail> detail_;
  float searchHeight_ = 2;
};

}  // namespace platform
