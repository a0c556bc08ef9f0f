/*
 * Keeps the colliders' volumes in a tree and finds those near a region or along a ray. Changes
 * only queue a body's id; the volume is rebuilt by PlaceStale at the start of the next query, so
 * several changes between queries cost one rebuild. Ids link the colliders, the map, the queue and
 * the tree.
 */
#include "platform/physics/physics_world.h"

namespace platform {

void PhysicsWorld::Add(Collider& collider) {
  collider.body_ = ++lastId_;
  bodies_[lastId_] = {.id = lastId_, .collider = &collider};
  // Comes last, since it looks the body up by the id and entry made above.
  MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  const auto removed = bodies_.extract(std::exchange(collider.body_, 0));
  // A body removed before any query has no leaf yet. Its id may still be queued, which PlaceStale
  // skips.
  if (removed && removed.mapped().leaf) tree_.Remove(removed.mapped().leaf);
}

void PhysicsWorld::MarkStale(const Collider& collider) {
  const auto found = bodies_.find(collider.body_);
  // The flag keeps an id from being queued twice.
  if (found != bodies_.end() && !std::exchange(found->second.stale, true)) stale_.push_back(found->first);
}

// Does not place stale bodies, so the volume found may be out of date.
const PhysicsWorld::Body* PhysicsWorld::Find(int id) const {
  const auto found = bodies_.find(id);
  return found == bodies_.end() ? nullptr : &found->second;
}

std::vector<const PhysicsWorld::Body*> PhysicsWorld::Near(const Bounds& region) {
  PlaceStale();
  return BodiesOf(tree_.Touching(region));
}

std::vector<const PhysicsWorld::Body*> PhysicsWorld::AlongRay(DVec3 origin, DVec3 direction, double length) {
  PlaceStale();
  return BodiesOf(tree_.AlongRay(origin, direction, length));
}

std::vector<SolidBody> PhysicsWorld::SolidsNear(const Bounds& region, LayerMask layers) {
  std::vector<SolidBody> solids;
  for (const Body* body : Near(region)) {
    const Collider& collider = *body->collider;
    if (collider.isTrigger || collider.Roaming() || !layers.Contains(collider.Object().layer)) continue;
    // Points at the volume inside bodies_: it ends with the body, and a later query may rebuild it
    // in place.
    solids.push_back({&body->volume, body->id});
  }
  return solids;
}

void PhysicsWorld::PlaceStale() {
  for (const int id : stale_) {
    const auto found = bodies_.find(id);
    if (found == bodies_.end()) continue;
    Body& body = found->second;
    body.stale = false;
    body.volume = body.collider->BuildVolume();
    if (body.leaf) {
      tree_.Update(body.leaf, body.volume.Box());
    } else {
      body.leaf = tree_.Insert(body.volume.Box(), id);
    }
  }
  stale_.clear();
}

std::vector<const PhysicsWorld::Body*> PhysicsWorld::BodiesOf(const std::vector<int>& ids) const {
  std::vector<const Body*> bodies;
  bodies.reserve(ids.size());
  // Remove takes a body out of map and tree together, so ids from the tree are found here.
  for (const int id : ids) bodies.push_back(Find(id));
  return bodies;
}

}  // namespace platform
