#pragma once

#include <vector>

#include "platform/render/picture_plan.h"

namespace platform {

/// Solids that are merged and drawn together.
struct Cluster {
  std::vector<const Solid*> solids;
  Bounds bounds;
  std::uint64_t fingerprint = 0;  ///< The same for the same solids, in any order.

  void Add(const Solid& solid);
};

/// What a view has to draw, arranged so that little is rebuilt from one picture to the next.
struct VisibleSet {
  VisibleSet(const std::vector<Solid>& solids, const View& view);

  /// By cell of space, nearest first. Each is whole even if partly seen, so turning does not change it.
  std::vector<Cluster> resting;
  Cluster moving;
  Cluster translucent;  ///< Farthest first.
};

}  // namespace platform
