/*
 * Keeps the scene's lightmaps and light probes, two independent sets that share one version
 * counter. Lightmaps are pasted into a single texture, and rows_ records where each begins. For
 * probes the grid must be set first, since SetProbes checks their number against it.
 */
#include "platform/render/baked_lighting.h"

#include "platform/scene/app.h"

namespace platform {

BakedLighting& BakedLighting::Current() { return Slot<BakedLighting>(); }

void BakedLighting::SetLightmaps(std::vector<Lightmap> lightmaps) {
  lightmaps_ = std::move(lightmaps);
  rows_.assign(lightmaps_.size(), -1);
  Vec2i size{0, 0};
  for (std::size_t i = 0; i < lightmaps_.size(); ++i) {
    if (!lightmaps_[i].color) continue;
    // Maps of 512x512 and 1024x256 get rows 0 and 512 in a stack of 1024x768.
    rows_[i] = size.y;
    size = {std::max(size.x, lightmaps_[i].color->Size().x), size.y + lightmaps_[i].color->Size().y};
  }
  stack_ = size.y > 0 ? std::make_shared<Texture>(size) : nullptr;
  for (std::size_t i = 0; stack_ && i < lightmaps_.size(); ++i) {
    if (lightmaps_[i].color) stack_->Paste(*lightmaps_[i].color, {0, rows_[i]});
  }
  ++version_;
}

std::optional<Vec4> BakedLighting::PlaceInStack(int index, Vec4 scaleOffset) const {
  if (index < 0 || index >= std::ssize(rows_) || rows_[index] < 0) return std::nullopt;
  const Vec2 page(lightmaps_[index].color->Size()), stack(stack_->Size());
  // For the second of those maps the scale shrinks by (1, 1/3) and the offset gains 512/768 in y.
  const Vec2 shrink = page / stack;
  return Vec4(Vec2(scaleOffset) * shrink,
              Vec2(scaleOffset.z, scaleOffset.w) * shrink + Vec2(0, rows_[index] / stack.y));
}

void BakedLighting::SetProbeGrid(std::optional<ProbeGrid> grid) {
  grid_ = grid;
  // The old probes were laid out for the old grid. Probes are thus present only with a grid of
  // their size, which ProbeAt relies on.
  probes_.clear();
  ++version_;
}

bool BakedLighting::SetProbes(std::vector<SphericalHarmonics> probes) {
  if (!grid_ || grid_->Size() != std::ssize(probes)) return false;
  probes_ = std::move(probes);
  ++version_;
  return true;
}

std::optional<SphericalHarmonics> BakedLighting::ProbeAt(Vec3 place) const {
  if (probes_.empty()) return std::nullopt;
  const ProbeGrid& grid = *grid_;
  const Vec3 last = Vec3(grid.counts - 1);
  // A place outside the box takes the light at its nearest edge.
  const Vec3 at = glm::clamp((place - grid.origin) / grid.spacing, Vec3(0), last);
  const Vec3i low = glm::min(Vec3i(at), grid.counts - 1);
  const Vec3 within = at - Vec3(low);
  SphericalHarmonics blend;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner choose the upper neighbour along x, y and z: corner 5 steps in
    // x and z.
    const Vec3i step(corner & 1, corner >> 1 & 1, corner >> 2 & 1);
    const Vec3i index = glm::min(low + step, grid.counts - 1);
    // With 0.25 within a cell along an axis, the lower probe weighs 0.75 and the upper 0.25; the
    // eight products add up to 1.
    const Vec3 weights = glm::mix(1.0f - within, within, Vec3(step));
    const int flat = index.x + grid.counts.x * (index.y + grid.counts.y * index.z);
    blend += probes_[flat] * (weights.x * weights.y * weights.z);
  }
  return blend;
}

}  // namespace platform
