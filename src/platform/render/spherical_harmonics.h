#pragma once

#include <array>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

/// The light that reaches a point from every direction, to the second band: what a light probe holds.
/// Colour channel c, coefficient k is `coefficients[c * 9 + k]`.
struct SphericalHarmonics {
  std::array<float, 27> coefficients{};

  /// Adds light of `radiance` from `direction` (unit length), as one of many samples worth `weight` each
  /// (4π over their number for an even spread).
  void AddSample(Vec3 direction, const Color& radiance, float weight);
  /// The light that falls on a surface facing `normal`, as a colour: what an even sky of colour C gives as C.
  Color Irradiance(Vec3 normal) const;

  SphericalHarmonics& operator+=(const SphericalHarmonics& other);
  SphericalHarmonics operator*(float scale) const;
};

}  // namespace platform
