#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/atmosphere.h"
#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/quality.h"
#include "platform/render/spherical_harmonics.h"

namespace platform {

/// A mesh somewhere in the world. It points into its renderer, and lasts only until the next frame.
struct Solid {
  const Mesh* mesh = nullptr;
  std::span<const Material> materials;  ///< At least one; slots beyond the last take the last.
  Mat4 toWorld;
  Color tint;
  Bounds bounds;
  std::uint64_t fingerprint = 0;  ///< Of all the above.
  int layer = 0;
  bool resting = true;  ///< Has not changed lately, so it is worth merging with its neighbours.
  int staticBatch = 0;  ///< Solids of one static batch above 0 are merged together wherever they are.
  std::optional<Vec4> lightmapPlace;        ///< Scale and offset of its chart in the plan's lightmap.
  std::optional<SphericalHarmonics> probe;  ///< The light where it stands, when it has no lightmap.
};

/// What one camera contributes.
struct View {
  Vec3 eye;
  Mat4 aroundEyeToClip;  ///< For world positions less `eye`, which keeps precision far from the origin.
  std::uint32_t layers = ~0u;
  Atmosphere atmosphere;
  bool sky = true;
  std::optional<Color> background;  ///< Without this and the sky, earlier views show through.
  std::shared_ptr<Texture> target;  ///< Null for the screen.

  Mat4 WorldToClip() const { return aroundEyeToClip * Compose(-eye, Quat(), Vec3(1)); }
  bool Shows(int layer) const { return (layers >> layer & 1) != 0; }
};

/// All that the renderer needs for one picture, so that it knows nothing of scenes or apps.
struct PicturePlan {
  Vec2i size;
  Quality quality;
  std::vector<View> views;  ///< In drawing order.
  std::vector<Solid> solids;
  std::vector<DrawList> drawLists;    ///< From back to front.
  std::shared_ptr<Texture> lightmap;  ///< The baked shade of solids that have a place in it.
};

}  // namespace platform
