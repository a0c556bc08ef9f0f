#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/mesh.h"

namespace platform {

/// How a mesh in its place unfolds onto a lightmap: each flat face a rectangle of its own, at about
/// `kTexelsPerUnit`. The baker and the renderer both make it from the same mesh and placement, so the
/// lightmap needs to store no coordinates.
struct LightmapChart {
  static constexpr float kTexelsPerUnit = 2;
  static constexpr int kLongestFace = 96;  ///< In texels: a larger face gets coarser ones.
  static constexpr int kBorder = 1;        ///< Texels around each face, so that filtering stays on it.

  /// One flat face. The world point under texel (x, y) of `rect` is `corner + x * across + y * down`.
  struct Face {
    Vec2i origin;  ///< Of its rectangle, border included.
    Vec2i size;
    Vec3 corner;
    Vec3 across;
    Vec3 down;
    Vec3 normal;
  };

  Vec2i size;                ///< In texels.
  std::vector<Vec2> places;  ///< Per vertex of the mesh, in texels.
  std::vector<Face> faces;

  /// None for a mesh whose faces are not flat, which takes its light from probes instead.
  static std::optional<LightmapChart> Of(const Mesh& mesh, const Mat4& toWorld);
};

/// Names a renderer by its mesh and its place, which both the baker and the game can see.
std::uint64_t LightmapKey(const Mesh& mesh, const Mat4& toWorld);

}  // namespace platform
