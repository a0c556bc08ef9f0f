#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/physics/geometry/volume.h"

namespace platform {

struct SolidBody {
  const Volume* volume = nullptr;
  int body = 0;
};

/// Gives the solid bodies that may reach into a region.
using SolidFinder = std::function<std::vector<SolidBody>(const Bounds& region)>;

/// What a capsule stands on.
struct Footing {
  /// The most level of the contact's own normal and those of the faces that meet at its point: on the
  /// lip of a ledge, that of the ledge's top.
  DVec3 normal;
  int body = 0;
  bool onEdge = false;  ///< Not flat on a face.
};

/// The solid geometry of one small region, fetched once for the several sweeps of a move.
class Surroundings {
 public:
  /// An overlap shallower than this is no collision. That hides the rounding between neighbouring floors.
  static constexpr double kGraze = 1e-3;

  struct Blocker {
    Impact impact;
    int body = 0;
  };

  Surroundings(const SolidFinder& findSolids, const Bounds& region);

  std::optional<Blocker> FirstBlocker(const Capsule& capsule, DVec3 motion,
                                      std::optional<int> ignoredBody = {}) const;
  std::optional<Separation> DeepestOverlap(const Capsule& capsule) const;
  bool Encloses(DVec3 point) const;

  Footing FootingOn(const Blocker& blocker) const;

 private:
  std::vector<SolidBody> solids_;
  std::vector<Obstacle> obstacles_;
};

}  // namespace platform
