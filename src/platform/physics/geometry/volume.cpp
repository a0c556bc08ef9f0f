/*
 * Lets a capsule or a placed mesh be queried in world space. Mesh queries carry the region, ray or
 * point into the mesh's own space, search there, and bring the result back, so the shared mesh is
 * never altered. A volume with neither shape answers every query with nothing.
 */
#include "platform/physics/geometry/volume.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

DVec3 MapPoint(const glm::dmat4& matrix, DVec3 point) { return matrix * glm::dvec4(point, 1); }

}  // namespace

Volume::Volume(const Capsule& capsule) : capsule_(capsule), box_(capsule.Box()) {}

Volume::Volume(std::shared_ptr<const CollisionMesh> mesh, const Mat4& placement) : toWorld_(placement) {
  const double determinant = glm::determinant(toWorld_);
  // Returning here leaves mesh_ empty, and toMesh_ without an inverse; every use of toMesh_ is
  // therefore behind a check of mesh_.
  if (!mesh || !std::isnormal(determinant)) return;
  mesh_ = std::move(mesh);
  toMesh_ = glm::inverse(toWorld_);
  mirrored_ = determinant < 0;
  box_ = mesh_->Box().Transformed(placement);
}

void Volume::CollectObstacles(const Bounds& region, int body, std::vector<Obstacle>& obstacles) const {
  if (capsule_) obstacles.push_back({*capsule_, box_, body});
  if (!mesh_) return;
  for (const int index : mesh_->FacesTouching(region.Transformed(Mat4(toMesh_)))) {
    const Face face = Placed(mesh_->Faces()[index]);
    obstacles.push_back({face, face.Box(), body});
  }
}

std::vector<Face> Volume::Faces() const {
  if (!mesh_) return {};
  std::vector<Face> faces = mesh_->Faces();
  for (Face& face : faces) face = Placed(face);
  return faces;
}

std::optional<RayCrossing> Volume::Raycast(DVec3 origin, DVec3 direction, double length) const {
  if (capsule_) {
    const auto crossing = CrossRay(origin, direction, *capsule_);
    return crossing && crossing->distance <= length ? crossing : std::nullopt;
  }
  if (!mesh_) return {};
  const glm::dmat3 linear(toMesh_);
  // The direction is not normalized again, so distances mean the same in both spaces. At scale 2 a
  // unit direction becomes 0.5 long, and a face 3 mesh units away is met at 6, its world distance.
  auto crossing = mesh_->Raycast(MapPoint(toMesh_, origin), linear * direction, length);
  // Normals go back by the inverse transpose of toWorld_, which is the transpose of toMesh_. That
  // keeps them square to the face under uneven scale, and outward when mirrored.
  if (crossing) crossing->normal = glm::normalize(glm::transpose(linear) * crossing->normal);
  return crossing;
}

bool Volume::Contains(DVec3 point) const {
  if (capsule_) return Separate({point, point, 0}, *capsule_).gap < 0;
  return mesh_ && mesh_->Contains(MapPoint(toMesh_, point));
}

bool Volume::Touches(const Capsule& capsule, DVec3 motion) const {
  std::vector<Obstacle> obstacles;
  CollectObstacles(capsule.SweptBox(motion), 0, obstacles);
  const auto met = [&](const Obstacle& obstacle) {
    // Sweep reports nothing for a capsule that stands still or moves away, so an overlap at the
    // start is tested separately.
    return obstacle.From(capsule).gap <= 0 || Sweep(capsule, motion, obstacle);
  };
  // A mesh is only its surface here: a capsule wholly inside touches no face and is found by its
  // centre.
  return std::any_of(obstacles.begin(), obstacles.end(), met) || Contains(capsule.Center());
}

Face Volume::Placed(const Face& face) const {
  Face placed{MapPoint(toWorld_, face.a), MapPoint(toWorld_, face.b), MapPoint(toWorld_, face.c)};
  // Mirroring reverses the winding, which would turn the outside in; swapping two corners turns it
  // back.
  if (mirrored_) std::swap(placed.b, placed.c);
  return placed;
}

}  // namespace platform
