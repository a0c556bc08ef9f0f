#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/render/spherical_harmonics.h"
#include "platform/render/texture.h"

namespace platform {

/// Probes evenly spaced in a box, counted along x first, then y, then z.
struct ProbeGrid {
  Vec3 origin;
  Vec3i counts{0};
  float spacing = 1;

  int Size() const { return counts.x * counts.y * counts.z; }
  Vec3 At(Vec3i index) const { return origin + Vec3(index) * spacing; }
};

/// The lighting baked for the scene, which the renderer draws with: lightmaps from which still solids take
/// their shade, and probes that light whatever moves or has no lightmap. In a lightmap's colour, red is
/// how much of the sun reaches a texel and green how much of the sky.
class BakedLighting {
 public:
  struct Lightmap {
    std::shared_ptr<const Texture> color;
    std::shared_ptr<const Texture> direction;   ///< Kept for scenarios that have one; not drawn.
    std::shared_ptr<const Texture> shadowMask;  ///< The same.
  };

  static BakedLighting& Current();

  /// Null colours are left out of the stack that the renderer reads, and their index shades nothing.
  void SetLightmaps(std::vector<Lightmap> lightmaps);
  const std::vector<Lightmap>& Lightmaps() const { return lightmaps_; }
  /// All colour maps one above the other, as the renderer reads them; null without any.
  const std::shared_ptr<Texture>& Stack() const { return stack_; }
  /// Where in the stack a renderer's part of lightmap `index` lies, as (scale, offset); none without it.
  std::optional<Vec4> PlaceInStack(int index, Vec4 scaleOffset) const;

  /// The scene's probes: where they are, without their light.
  void SetProbeGrid(std::optional<ProbeGrid> grid);
  const std::optional<ProbeGrid>& Grid() const { return grid_; }
  /// Refuses (false) a number of probes other than the grid's.
  bool SetProbes(std::vector<SphericalHarmonics> probes);
  /// Blended from the eight around `place`; none without probes.
  std::optional<SphericalHarmonics> ProbeAt(Vec3 place) const;

  /// Rises with every change, so that what was drawn with the old lighting knows to redo it.
  int Version() const { return version_; }

 private:
  std::vector<Lightmap> lightmaps_;
  std::vector<int> rows_;  ///< Per lightmap, its first row in the stack; -1 for none.
  std::shared_ptr<Texture> stack_;
  std::optional<ProbeGrid> grid_;
  std::vector<SphericalHarmonics> probes_;
  int version_ = 0;
};

}  // namespace platform
