#pragma once

#include <unordered_map>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/geometry/bounds_tree.h"
#include "platform/physics/geometry/surroundings.h"

namespace platform {

/// Knows where the running colliders are. One that moved is placed anew by the next search, so those
/// that stand still cost nothing. Game code asks through queries.h.
class PhysicsWorld {
 public:
  struct Body {
    int id = 0;  ///< Never used again, not even when the same collider comes back.
    Collider* collider = nullptr;
    Volume volume;
    BoundsTree::Leaf leaf = nullptr;
    bool stale = false;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(const Collider& collider);

  static int IdOf(const Collider& collider) { return collider.body_; }  ///< 0 unless it is running.
  const Body* Find(int id) const;

  // The bodies whose bounds are touched, oldest first.
  std::vector<const Body*> Near(const Bounds& region);
  std::vector<const Body*> AlongRay(DVec3 origin, DVec3 direction, double length);
  /// Those of them that stop a character.
  std::vector<SolidBody> SolidsNear(const Bounds& region, LayerMask layers);

 private:
  void PlaceStale();
  std::vector<const Body*> BodiesOf(const std::vector<int>& ids) const;

  std::unordered_map<int, Body> bodies_;
  std::vector<int> stale_;
  BoundsTree tree_;
  int lastId_ = 0;
};

}  // namespace platform
