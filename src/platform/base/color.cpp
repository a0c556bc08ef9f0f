/*
 * Converts colours between text and float channels, and blends them channel by channel. Parse
 * takes a listed name, or a # with 3, 6 or 8 hex digits, and returns nothing for other text. Hex
 * writes 8 digits without the #.
 */
#include "platform/base/color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

#include "platform/base/math.h"

namespace platform {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNames[] = {
      {"white", {1, 1, 1}},    {"black", {0, 0, 0}},         {"red", {1, 0, 0}},
      {"green", {0, 0.5f, 0}}, {"blue", {0, 0, 1}},          {"yellow", {1, 1, 0}},
      {"cyan", {0, 1, 1}},     {"grey", {0.5f, 0.5f, 0.5f}}, {"clear", kClear}};
  for (const auto& [name, color] : kNames) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return {};

  std::string digits(text.substr(1));
  // Short forms grow to eight digits: "F80" becomes "FF8800" and then "FF8800FF", which is opaque.
  if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  if (digits.size() == 6) digits += "FF";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // The parse stops at the first character that is no hex digit, so stopping before the end
  // rejects the text.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return {};
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::Hex() const {
  // Clamping keeps each channel to two digits: 1.5 gives FF, and 0.5 rounds from 127.5 to 128,
  // which is 80.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace platform
