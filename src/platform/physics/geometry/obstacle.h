#pragma once

#include <optional>
#include <variant>

#include "platform/physics/geometry/primitives.h"

namespace platform {

/// One convex piece of a body, in world space.
struct Obstacle {
  std::variant<Face, Capsule> piece;
  Bounds box;
  int body = 0;

  Separation From(const Capsule& capsule) const;
};

struct Impact {
  double fraction = 0;  ///< Of the motion.
  Separation separation;
};

/// Where the moving capsule first touches the obstacle. One that already touches it is stopped at once,
/// unless it is moving away.
std::optional<Impact> Sweep(const Capsule& capsule, DVec3 motion, const Obstacle& obstacle);

}  // namespace platform
