/*
 * Derives six planes from a camera's matrix and tests boxes against them.
 */
#include "platform/render/frustum.h"

#include <algorithm>

namespace platform {

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  // Sides 0 and 1 stand for w + x >= 0 and w - x >= 0.
  for (int side = 0; side < 6; ++side) planes_[side] = rows[3] + rows[side / 2] * (side % 2 ? -1.0f : 1.0f);
}

bool Frustum::Sees(const Bounds& bounds) const {
  const Vec3 center = bounds.Center(), half = bounds.Size() * 0.5f;
  return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
    // Tests the corner furthest along the plane's normal.
    return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

}  // namespace platform
