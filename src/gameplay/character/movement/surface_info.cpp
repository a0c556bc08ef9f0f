/*
 * Measures a touched surface's slope against the controller's own up axis, and its motion as
 * differences between successive readings.
 */
#include "gameplay/character/movement/surface_info.h"

#include "gameplay/character/movement/speed_extensions.h"

namespace CharacterModule {
namespace {

platform::Vec3 ChangeSince(std::optional<platform::Vec3>& last, platform::Vec3 now) {
  // The exchange stores the new reading as it hands out the old, so a second call without motion
  // in between gives zero.
  return now - std::exchange(last, now).value_or(now);
}

}  // namespace

bool SurfaceInfo::IsRolling(float slopeLimit) const {
  return glm::degrees(SpeedExtensions::AngleBetweenVectors(hit.normal, hit.controller->Object().Up())) >=
         slopeLimit;
}

platform::Vec3 SurfaceInfo::LastMoveVelocity() { return ChangeSince(lastPosition, Object().Position()); }

platform::Vec3 SurfaceInfo::LastAngleUpdate() { return ChangeSince(lastAngle, Object().Euler()); }

}  // namespace CharacterModule
