/*
 * Builds a searchable set of triangles and answers ray and inside tests on it. The constructor
 * keeps three things in step: the faces, the box around them and a tree whose entries are indices
 * into the faces. Both tests go through FirstCrossing, which takes candidates from the tree and
 * keeps the nearest real crossing.
 */
#include "platform/physics/geometry/collision_mesh.h"

namespace platform {

CollisionMesh::CollisionMesh(std::span<const Vec3> corners) {
  faces_.reserve(corners.size() / 3);
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Face face{corners[i], corners[i + 1], corners[i + 2]};
    const bool hasArea = glm::length(glm::cross(face.b - face.a, face.c - face.a)) > 1e-12;
    if (!hasArea) continue;
    box_ = faces_.empty() ? face.Box() : box_.Joined(face.Box());
    // The index is read before the face is added, so it is the place that push_back then fills.
    tree_.Insert(face.Box(), static_cast<int>(faces_.size()));
    faces_.push_back(face);
  }
  tree_.Rebalance();
}

std::optional<RayCrossing> CollisionMesh::Raycast(DVec3 origin, DVec3 direction, double length) const {
  return FirstCrossing(origin, direction, length, true);
}

bool CollisionMesh::Contains(DVec3 point) const {
  if (!box_.Overlaps({point, point})) return false;
  // From a point within the box, twice its diagonal reaches past every face.
  const double length = 2 * glm::length(box_.Size());
  const auto leavesThroughFace = [&](DVec3 direction) {
    const auto crossing = FirstCrossing(point, direction, length, false);
    return crossing && glm::dot(crossing->normal, direction) > 0;
  };
  // Askew, to miss the edges of regular grids; both ways, because a mesh may be open underneath.
  const DVec3 askew(0.0137, 1, 0.0291);
  return leavesThroughFace(askew) && leavesThroughFace(-askew);
}

std::optional<RayCrossing> CollisionMesh::FirstCrossing(DVec3 origin, DVec3 direction, double length,
                                                        bool fromOutside) const {
  std::optional<RayCrossing> first;
  for (const int index : tree_.AlongRay(origin, direction, length)) {
    const auto crossing = CrossRay(origin, direction, faces_[index]);
    if (!crossing || crossing->distance > length) continue;
    if (fromOutside && glm::dot(crossing->normal, direction) > 0) continue;
    first = crossing;
    // Each hit shortens the ray, so a later candidate counts only if it is no farther away.
    length = crossing->distance;
  }
  return first;
}

}  // namespace platform
