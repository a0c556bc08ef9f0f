#pragma once

#include <optional>
#include <vector>

#include "platform/physics/geometry/surroundings.h"

namespace platform {

struct MoveRequest {
  Capsule capsule;  ///< Upright, `a` below `b`, with its skin included in the radius.
  DVec3 motion;
  DVec3 carried;           ///< How far the ground has taken the capsule; applied first.
  double slopeLimit = 45;  ///< Degrees. Steeper ground is neither climbed nor rested on.
  /// That of the previous move. With it the capsule follows a slope downhill instead of skipping down it,
  /// and is not stopped by the ground that carries it.
  std::optional<Footing> footing;
};

struct MoveContact {
  DVec3 point;   ///< Below the centre of the lower sphere for ground, never for a wall.
  DVec3 normal;  ///< On the lip of a ledge, that of its top.
  int body = 0;
  bool onEdge = false;  ///< Ground that is not a flat face.
};

struct MoveResult {
  DVec3 offset;             ///< From the start to the end.
  DVec3 travelled;          ///< The part of that which came of `motion`.
  std::vector<DVec3> path;  ///< The corners of the way taken, as offsets from the start.
  std::vector<MoveContact> contacts;
  bool grounded = false;           ///< The downward pass met ground, however steep.
  std::optional<Footing> footing;  ///< What the capsule came to rest on.
};

/// Gets the capsule out of whatever it is stuck in, then moves it up, sideways and down, sliding along
/// what it meets.
MoveResult MoveCapsule(const MoveRequest& request, const SolidFinder& findSolids);

}  // namespace platform
