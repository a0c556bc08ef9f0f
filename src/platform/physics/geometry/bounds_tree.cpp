/*
 * Wraps Bullet's dynamic box tree. Both queries walk it with their own box test and return sorted
 * ids; stored boxes are slightly enlarged, so an id is a candidate and no proof of a touch. Insert
 * rebuilds the tree now and then, while Update and Remove work on the handle that Insert gave out.
 */
#include "platform/physics/geometry/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float kRoundingMargin = 1e-3f;
// With 100 leaves, the rebuild comes when the inserts since the last one exceed 64 + 50 = 114.
constexpr int kSmallTree = 64;

btDbvtVolume ToVolume(const Bounds& bounds) {
  const Vec3 min = bounds.min - kRoundingMargin;
  const Vec3 max = bounds.max + kRoundingMargin;
  return btDbvtVolume::FromMM({min.x, min.y, min.z}, {max.x, max.y, max.z});
}

// Narrows the stretch of the ray inside each pair of planes. From 0 along 0.5, a box from 2 to 4
// gives 4 to 8, in multiples of the direction.
bool RayTouches(const btDbvtVolume& volume, DVec3 origin, DVec3 direction, double length) {
  double enter = 0;
  double leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const double low = volume.Mins()[axis] - origin[axis];
    const double high = volume.Maxs()[axis] - origin[axis];
    // Parallel to these planes, the ray is between them everywhere or nowhere, and there is
    // nothing to divide by.
    if (direction[axis] == 0) {
      if (low > 0 || high < 0) return false;
      continue;
    }
    enter = std::max(enter, std::min(low / direction[axis], high / direction[axis]));
    leave = std::min(leave, std::max(low / direction[axis], high / direction[axis]));
  }
  return enter <= leave;
}

template <class Test>
void CollectLeaves(const btDbvtNode* node, const Test& touches, std::vector<int>& ids) {
  for (; node && touches(node->volume); node = node->childs[1]) {
    // The id shares memory with the child pointers, so a leaf must return before they are read.
    if (node->isleaf()) return ids.push_back(node->dataAsInt);
    CollectLeaves(node->childs[0], touches, ids);
  }
}

template <class Test>
std::vector<int> SortedLeaves(const btDbvt& tree, const Test& touches) {
  std::vector<int> ids;
  ids.reserve(16);
  CollectLeaves(tree.m_root, touches, ids);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace

BoundsTree::BoundsTree() : tree_(std::make_unique<btDbvt>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf BoundsTree::Insert(const Bounds& bounds, int id) {
  const Leaf leaf = tree_->insert(ToVolume(bounds), nullptr);
  leaf->dataAsInt = id;
  // Boxes that arrive row by row, as floors of blocks do, would make the tree a list.
  if (++insertedSinceRebalance_ > kSmallTree + tree_->m_leaves / 2) Rebalance();
  return leaf;
}

void BoundsTree::Update(Leaf leaf, const Bounds& bounds) {
  btDbvtVolume volume = ToVolume(bounds);
  tree_->update(leaf, volume);
}

void BoundsTree::Remove(Leaf leaf) { tree_->remove(leaf); }

void BoundsTree::Rebalance() {
  constexpr int kBottomUpBelow = 4;  // Joining leaves bottom-up takes cubic time.
  // Only inner nodes are made anew, so handles from Insert stay valid.
  tree_->optimizeTopDown(kBottomUpBelow);
  insertedSinceRebalance_ = 0;
}

std::vector<int> BoundsTree::Touching(const Bounds& bounds) const {
  const btDbvtVolume box = ToVolume(bounds);
  return SortedLeaves(*tree_, [&](const btDbvtVolume& volume) { return Intersect(volume, box); });
}

std::vector<int> BoundsTree::AlongRay(DVec3 origin, DVec3 direction, double length) const {
  return SortedLeaves(
      *tree_, [&](const btDbvtVolume& volume) { return RayTouches(volume, origin, direction, length); });
}

}  // namespace platform
