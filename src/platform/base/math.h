#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Axes: x right, y up, z forward. Angles are in degrees.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;  ///< Starts as no rotation.
using Mat4 = glm::mat4;  ///< Starts as the identity.

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// A rectangle whose y axis points up.
struct Rect {
  Vec2 min;
  Vec2 size;

  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Empty() const { return size.x <= 0 || size.y <= 0; }
  bool Contains(Vec2 point) const;  ///< The edges count.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Overlaps(const Bounds& other) const;
  Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Bounds Transformed(const Mat4& matrix) const;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }  ///< Zero counts as positive.

/// Interpolates with `t` held to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Steps straight towards `to`, and lands on it exactly.
template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
  const float distance = glm::length(to - from);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// The direction of a vector, or zero when it is too short to have one.
template <class T>
T Normalized(const T& vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : T{};
}

float WrapAngle(float degrees);          ///< Into [0, 360).
float DeltaAngle(float from, float to);  ///< The short way round, in [-180, 180).
float AngleBetween(Vec3 a, Vec3 b);

Quat FromEuler(Vec3 degrees);  ///< Turns about z, then x, then y.
Vec3 ToEuler(Quat rotation);   ///< Each angle in [0, 360).
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace platform
