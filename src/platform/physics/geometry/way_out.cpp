#include "platform/physics/geometry/way_out.h"

namespace platform {
namespace {

constexpr int kMaxPushes = 8;
constexpr double kTolerableSqueeze = 0.02;
constexpr double kFirstSearchDistance = 0.025;
constexpr double kLastSearchDistance = 100;

/// Pushes the capsule off the surfaces that it overlaps. That fails when its axis is inside something.
std::optional<DVec3> PushOut(const Capsule& capsule, const SolidFinder& findSolids) {
  const Surroundings around(findSolids, capsule.Grown(capsule.radius).Box());
  if (around.Encloses(capsule.Center())) return {};
  DVec3 offset;
  auto overlap = around.DeepestOverlap(capsule);
  for (int push = 0; overlap && push < kMaxPushes; ++push) {
    if (overlap->normal == DVec3()) return {};
    offset -= overlap->normal * overlap->gap;
    overlap = around.DeepestOverlap(capsule.Moved(offset));
  }
  if (overlap && overlap->gap < -kTolerableSqueeze) return {};
  return offset;
}

}  // namespace

DVec3 WayOut(const Capsule& capsule, const SolidFinder& findSolids) {
  if (const auto offset = PushOut(capsule, findSolids)) return *offset;

  // Upwards is searched fastest: a body that is stuck in a floor belongs on top of it.
  const DVec3 directions[] = {{0, 4, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, -0.25, 0}};
  for (double distance = kFirstSearchDistance; distance < kLastSearchDistance; distance *= 1.2) {
    for (const DVec3& direction : directions) {
      const DVec3 jump = direction * distance;
      if (const auto offset = PushOut(capsule.Moved(jump), findSolids)) return jump + *offset;
    }
  }
  return {};
}

}  // namespace platform
