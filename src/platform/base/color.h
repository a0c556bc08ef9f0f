#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A colour as it appears on screen, each channel from 0 to 1. Starts white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  std::string Hex() const;  ///< "RRGGBBAA"
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kClear{0, 0, 0, 0};

Color Lerp(const Color& from, const Color& to, float t);

}  // namespace platform
