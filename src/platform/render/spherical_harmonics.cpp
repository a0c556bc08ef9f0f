/*
 * Sums light from many directions into nine coefficients per colour channel, and gives back the
 * light that reaches a surface with a given normal. The coefficients of red come first, then
 * green, then blue. Everything is linear, so sets can be added and scaled to blend them.
 */
#include "platform/render/spherical_harmonics.h"

namespace platform {
namespace {

// Expects a unit vector. Entry 0 is the constant band, 1 to 3 the linear one and 4 to 8 the
// quadratic.
std::array<float, 9> Basis(Vec3 d) {
  return {0.282095f,
          0.488603f * d.y,
          0.488603f * d.z,
          0.488603f * d.x,
          1.092548f * d.x * d.y,
          1.092548f * d.y * d.z,
          0.315392f * (3 * d.z * d.z - 1),
          1.092548f * d.x * d.z,
          0.546274f * (d.x * d.x - d.y * d.y)};
}

/// The clamped cosine's own coefficients by band, over π: what turns light into light on a surface.
constexpr std::array<float, 9> kCosineByBand{1,     2.0f / 3, 2.0f / 3, 2.0f / 3, 0.25f,
                                             0.25f, 0.25f,    0.25f,    0.25f};

}  // namespace

void SphericalHarmonics::AddSample(Vec3 direction, const Color& radiance, float weight) {
  const std::array<float, 9> basis = Basis(direction);
  const std::array<float, 3> channels{radiance.r, radiance.g, radiance.b};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 9; ++k) coefficients[c * 9 + k] += channels[c] * basis[k] * weight;
  }
}

// Light of 1 from everywhere, with weights summing to 4π, gives a first coefficient of about
// 3.545, and 3.545 * 0.282095 returns 1.
Color SphericalHarmonics::Irradiance(Vec3 normal) const {
  const std::array<float, 9> basis = Basis(normal);
  std::array<float, 3> channels{};
  for (int c = 0; c < 3; ++c) {
    for (int k = 0; k < 9; ++k) channels[c] += coefficients[c * 9 + k] * basis[k] * kCosineByBand[k];
  }
  // Nine terms only approximate the light, and can dip below zero opposite a strong source.
  return {std::max(channels[0], 0.0f), std::max(channels[1], 0.0f), std::max(channels[2], 0.0f)};
}

SphericalHarmonics& SphericalHarmonics::operator+=(const SphericalHarmonics& other) {
  for (std::size_t i = 0; i < coefficients.size(); ++i) coefficients[i] += other.coefficients[i];
  return *this;
}

SphericalHarmonics SphericalHarmonics::operator*(float scale) const {
  SphericalHarmonics scaled = *this;
  for (float& coefficient : scaled.coefficients) coefficient *= scale;
  return scaled;
}

}  // namespace platform
