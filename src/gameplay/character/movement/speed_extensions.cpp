/*
 * Vector and angle helpers without state: each result depends on the arguments alone, or in
 * `Bottom` on the controller's current placement. The slope code builds on the angle test, and the
 * per-axis clamp on the single-value one.
 */
#include "gameplay/character/movement/speed_extensions.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/character_controller.h"

namespace CharacterModule::SpeedExtensions {

using platform::kUp;
using platform::Vec3;

Vec3 CalculateVelocityDirection(Vec3 velocity, Vec3 i, Vec3 j, Vec3 k) {
  // The result holds the factors by which i, j and k add up to `velocity`, so the three must be
  // linearly independent.
  return glm::inverse(glm::mat3(i, j, k)) * velocity;
}

float AngleBetweenVectors(Vec3 a, Vec3 b) {
  const float cosine = glm::dot(platform::Normalized(a), platform::Normalized(b));
  // Rounding can push the cosine just past 1 or -1, where acos gives NaN; the first branch covers
  // the upper end, `max` the lower.
  return cosine >= 0.999f ? 0 : std::acos(std::max(cosine, -1.0f));
}

float AngleBetweenVectors(platform::Vec2 a, platform::Vec2 b) {
  return AngleBetweenVectors(Vec3(a, 0), Vec3(b, 0));
}

Vec3 InclinedAceleration(Vec3 normal, float gravity, float minAngle, float friction) {
  const float angle = AngleBetweenVectors(kUp, normal);
  if (minAngle > glm::degrees(angle)) return {};
  // For a unit normal the double cross product is `kUp` without its part along the normal, so its
  // length is sin(angle). At 30 degrees with gravity -10 and no friction: 0.5 * -10 * 0.5, or 2.5
  // down the slope.
  return (std::sin(angle) - std::cos(angle) * friction) * gravity *
         glm::cross(glm::cross(normal, kUp), normal);
}

float Bottom(const platform::CharacterController& controller, float scale) {
  return controller.Object().PointToWorld(controller.center).y -
         (controller.height * 0.5f - controller.radius) * scale;
}

float Corrected(float value) { return (value < 180 ? 0.0f : 360.0f) - value; }

Vec3 CorrectedAngle(Vec3 value) { return {Corrected(value.x), Corrected(value.y), Corrected(value.z)}; }

float MinMaxCompared(float value, float min, float max, bool correctedAngle) {
  const auto convert = [&](float angle) { return correctedAngle ? Corrected(angle) : angle; };
  // A border is converted back before it is returned. With borders -40 and 40, 300 is compared as
  // 60 and becomes -40, the same direction as 320.
  if (convert(value) < min) return convert(min);
  return convert(value) > max ? convert(max) : value;
}

Vec3 CalculateWithBorders(Vec3 value, Vec3 min, Vec3 max, const Utility::BoolVector& hasBorders,
                          bool correctedAngle) {
  const bool bordered[] = {hasBorders.x, hasBorders.y, hasBorders.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (bordered[axis]) value[axis] = MinMaxCompared(value[axis], min[axis], max[axis], correctedAngle);
  }
  return value;
}

}  // namespace CharacterModule::SpeedExtensions
