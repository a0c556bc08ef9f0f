/*
 * Sorts the solids that a view shows into clusters. Resting opaque solids are grouped by cell or
 * static batch before culling, while moving and translucent ones are culled one by one. The
 * clusters hold pointers into the vector passed in, so it must outlive the set unchanged.
 */
#include "platform/render/visible_set.h"

#include <algorithm>
#include <unordered_map>

#include "platform/render/batch.h"
#include "platform/render/digest.h"
#include "platform/render/frustum.h"

namespace platform {
namespace {

constexpr float kCellSize = 16;

float DistanceTo(const Bounds& bounds, Vec3 point) {
  // Clamping gives the point of the box nearest to `point`, so the distance is 0 inside the box.
  return glm::distance(glm::clamp(point, bounds.min, bounds.max), point);
}

}  // namespace

void Cluster::Add(const Solid& solid) {
  bounds = solids.empty() ? solid.bounds : bounds.Joined(solid.bounds);
  fingerprint += solid.fingerprint;
  solids.push_back(&solid);
}

VisibleSet::VisibleSet(const std::vector<Solid>& solids, const View& view) {
  const Frustum frustum(view.WorldToClip());
  const auto seen = [&](const Bounds& bounds) {
    return frustum.Sees(bounds) && (!view.sky || DistanceTo(bounds, view.eye) < view.atmosphere.fogEnd);
  };

  std::unordered_map<std::uint64_t, std::size_t> cells;
  for (const Solid& solid : solids) {
    if (!view.Shows(solid.layer)) continue;
    if (HasFaces(solid, Opacity::Translucent) && seen(solid.bounds)) translucent.Add(solid);
    if (!HasFaces(solid, Opacity::Opaque)) continue;
    if (solid.resting || solid.staticBatch > 0) {
      // A static batch is one cluster wherever its solids are, so that it is merged once.
      const Vec3 place = solid.staticBatch > 0 ? Vec3(1e9f, float(solid.staticBatch), 0)
                                               : glm::floor(solid.bounds.Center() / kCellSize);
      // A centre at x = 20 falls in cell 1 and one at x = -3 in cell -1. A new cell maps to the
      // index that its cluster is about to get.
      const auto [cell, isNew] = cells.try_emplace(Digest().Add(place).Result(), resting.size());
      if (isNew) resting.emplace_back();
      resting[cell->second].Add(solid);
    } else if (seen(solid.bounds)) {
      moving.Add(solid);
    }
  }

  // Culling waits until the cells are filled: erasing earlier would shift the indices that `cells`
  // holds, and testing single solids would change a cluster's content as the view turns.
  std::erase_if(resting, [&](const Cluster& cluster) { return !seen(cluster.bounds); });
  std::stable_sort(resting.begin(), resting.end(), [&](const Cluster& a, const Cluster& b) {
    return DistanceTo(a.bounds, view.eye) < DistanceTo(b.bounds, view.eye);
  });
  // Blending needs what lies behind to be drawn first.
  std::stable_sort(translucent.solids.begin(), translucent.solids.end(), [&](const Solid* a, const Solid* b) {
    return glm::distance(a->bounds.Center(), view.eye) > glm::distance(b->bounds.Center(), view.eye);
  });
}

}  // namespace platform
