#pragma once

#include <optional>

#include "platform/physics/character_controller.h"

namespace CharacterModule {

/// The ground that a character touches, and how that has moved.
class SurfaceInfo {
 public:
  explicit SurfaceInfo(const platform::ControllerHit& first) : hit(first) {}

  const platform::SceneObject& Object() const { return hit.collider->Object(); }
  /// Whether it is too steep to stand on.
  bool IsRolling(float slopeLimit) const;

  // The change since the previous call; zero at the first.
  platform::Vec3 LastMoveVelocity();
  platform::Vec3 LastAngleUpdate();

  platform::ControllerHit hit;

 private:
  // None until the first call.
  std::optional<platform::Vec3> lastPosition;
  std::optional<platform::Vec3> lastAngle;
};

}  // namespace CharacterModule
