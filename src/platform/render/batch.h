#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/picture_plan.h"

namespace platform {

/// A vertex in world space that carries its material, so that unlike solids can be drawn in one call.
struct BatchVertex {
  Vec3 position;
  Vec2 grid;                          ///< In squares.
  std::array<std::int8_t, 4> normal;  ///< The fourth is the grid's strength.
  Pixel color;
  float emission = 0;
  std::array<std::uint16_t, 2> lightPlace{};  ///< In the lightmap, from 0 to 65535.
  /// Alpha 255: shaded by the lightmap. Alpha 128: lit by this colour at half strength, from probes.
  /// Alpha 0: lit by the sky and the sun alone.
  Pixel light{};
};

enum class Opacity { Opaque, Translucent };

bool HasFaces(const Solid& solid, Opacity opacity);

/// Solids merged into one list of triangles.
class Batch {
 public:
  /// Opaque triangles that face along an axis are kept apart by direction (+x, -x, +y, -y, +z, -z): from
  /// most places, half of those groups can be skipped unseen. The last group holds all the others.
  static constexpr int kGroups = 7;
  static bool MayFace(int group, const Bounds& bounds, Vec3 eye);

  void Add(const Solid& solid, Opacity opacity);

  std::vector<BatchVertex> vertices;
  std::array<std::vector<std::uint32_t>, kGroups> groups;
};

}  // namespace platform
