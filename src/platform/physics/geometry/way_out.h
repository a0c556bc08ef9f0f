#pragma once

#include "platform/physics/geometry/surroundings.h"

namespace platform {

/// A short offset that takes the capsule clear of solid geometry; zero when no free place is near.
DVec3 WayOut(const Capsule& capsule, const SolidFinder& findSolids);

}  // namespace platform
