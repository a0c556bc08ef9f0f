#pragma once

#include <array>

#include "platform/base/math.h"

namespace platform {

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// True when in doubt, as for a large box just off a corner.
  bool Sees(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace platform
