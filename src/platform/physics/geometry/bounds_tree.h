#pragma once

#include <memory>
#include <vector>

#include "platform/physics/geometry/primitives.h"

struct btDbvt;
struct btDbvtNode;

namespace platform {

/// Finds, among many boxes, the few that a box or a ray touches.
class BoundsTree {
 public:
  using Leaf = btDbvtNode*;

  BoundsTree();
  ~BoundsTree();

  Leaf Insert(const Bounds& bounds, int id);
  void Update(Leaf leaf, const Bounds& bounds);
  void Remove(Leaf leaf);
  void Rebalance();

  /// The ids, in ascending order, so that no result depends on the shape of the tree.
  std::vector<int> Touching(const Bounds& bounds) const;
  std::vector<int> AlongRay(DVec3 origin, DVec3 direction, double length) const;

 private:
  std::unique_ptr<btDbvt> tree_;
  int insertedSinceRebalance_ = 0;
};

}  // namespace platform
