/*
 * Geometry on top of glm for rectangles, boxes, angles and rotations. ToEuler undoes FromEuler up
 * to equivalent angles, and both ToEuler and DeltaAngle bring their results into range through
 * WrapAngle.
 */
#include "platform/base/math.h"

#include <cmath>

namespace platform {

bool Rect::Contains(Vec2 point) const {
  return point.x >= min.x && point.y >= min.y && point.x <= Max().x && point.y <= Max().y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(min, other.min);
  return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
}

bool Bounds::Overlaps(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = matrix * Vec4(Center(), 1);
  const Vec3 half = Size() * 0.5f;
  Vec3 reach;
  // The absolute columns, scaled by the half sizes, give the furthest reach of the eight turned
  // corners without visiting them.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-9 has 360 added, which rounds to exactly 360 in a float and
  // would fall outside the range.
  return wrapped >= 360 ? 0 : wrapped;
}

// From 350 to 10 the sum is -160, which wraps to 200 and gives 20.
float DeltaAngle(float from, float to) { return WrapAngle(to - from + 180) - 180; }

float AngleBetween(Vec3 a, Vec3 b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) *
         glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  glm::dvec3 angles{std::asin(glm::clamp(-m[2][1], -1.0, 1.0)), 0, 0};
  // At a pitch of 90 degrees either way, turns about y and z share one axis, so z stays 0 and y
  // takes the whole turn.
  if (std::abs(m[2][1]) < 0.9999999) {
    angles.y = std::atan2(m[2][0], m[2][2]);
    angles.z = std::atan2(m[0][1], m[1][1]);
  } else {
    angles.y = std::atan2(-m[0][2], m[0][0]);
  }
  // Rounding noise just below zero must not read as a full turn.
  const auto wrap = [](double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return std::abs(degrees) < 1e-4f ? 0 : WrapAngle(degrees);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // When forward runs along up, the cross product vanishes. Looking straight up then takes
  // -kForward as up, and straight down kForward.
  if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -kForward * z.y : kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace platform
