/*
 * Collects the solid pieces of a region once and answers a mover's questions about them: what
 * stops a motion, what is overlapped most, whether a point is inside something, and what ground a
 * contact gives. Sweeps and overlaps work on the collected pieces, while Encloses asks the whole
 * volumes. Those are held by pointer and must outlive this object.
 */
#include "platform/physics/geometry/surroundings.h"

#include <algorithm>
#include <tuple>

namespace platform {

Surroundings::Surroundings(const SolidFinder& findSolids, const Bounds& region)
    : solids_(findSolids(region)) {
  obstacles_.reserve(16);
  for (const SolidBody& solid : solids_) solid.volume->CollectObstacles(region, solid.body, obstacles_);
}

std::optional<Surroundings::Blocker> Surroundings::FirstBlocker(const Capsule& capsule, DVec3 motion,
                                                                std::optional<int> ignoredBody) const {
  // Earliest first; at equal times the smaller gap wins, so of two pieces already overlapped the
  // deeper one is reported.
  const auto order = [](const Impact& impact) { return std::tie(impact.fraction, impact.separation.gap); };
  const Capsule core = capsule.Grown(-kGraze);
  const Bounds path = core.SweptBox(motion);
  std::optional<Blocker> first;
  for (const Obstacle& obstacle : obstacles_) {
    // The slightly thinner core decides whether a piece counts at all, and the full capsule then
    // decides where to stop. A floor grazed by less than kGraze along the whole way therefore
    // blocks nothing.
    if (obstacle.body == ignoredBody || !obstacle.box.Overlaps(path) || !Sweep(core, motion, obstacle))
      continue;
    const auto impact = Sweep(capsule, motion, obstacle);
    if (impact && (!first || order(*impact) < order(first->impact))) first = {*impact, obstacle.body};
  }
  return first;
}

std::optional<Separation> Surroundings::DeepestOverlap(const Capsule& capsule) const {
  double depth = kGraze / 2;
  const Bounds box = capsule.Grown(-depth).Box();
  std::optional<Separation> deepest;
  for (const Obstacle& obstacle : obstacles_) {
    if (!obstacle.box.Overlaps(box)) continue;
    const Separation separation = obstacle.From(capsule);
    if (-separation.gap <= depth) continue;
    // The bar rises with each find: of overlaps 0.0003, 0.004 and 0.002, the first is below the
    // initial 0.0005 and the last below 0.004.
    depth = -separation.gap;
    deepest = separation;
  }
  return deepest;
}

bool Surroundings::Encloses(DVec3 point) const {
  return std::any_of(solids_.begin(), solids_.end(),
                     [&](const SolidBody& solid) { return solid.volume->Contains(point); });
}

Footing Surroundings::FootingOn(const Blocker& blocker) const {
  constexpr double kFlat = 0.9999;
  const Separation& contact = blocker.impact.separation;
  const Capsule spot{contact.point, contact.point, kGraze};
  // On an edge until a face proves otherwise, so a capsule obstacle, which has no faces, stays so.
  // At a lip with contact normal (0.6,0.8,0), the top (0,1,0) supplies the normal, but its dot
  // product of 0.8 leaves onEdge set.
  Footing footing{contact.normal, blocker.body, true};
  for (const Obstacle& obstacle : obstacles_) {
    const Face* face = std::get_if<Face>(&obstacle.piece);
    if (!face || obstacle.body != blocker.body || !obstacle.box.Overlaps(spot.Box())) continue;
    if (obstacle.From(spot).gap > 0) continue;
    const DVec3 normal = face->Normal();
    if (normal.y > footing.normal.y) footing.normal = normal;
    if (glm::dot(normal, contact.normal) > kFlat) footing.onEdge = false;
  }
  return footing;
}

}  // namespace platform
