#pragma once

#include "platform/physics/geometry/volume.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Gives its object a body that rays meet and that stops characters or, as a trigger, notices them.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// In world space, as the object stands now.
  virtual Volume BuildVolume() const = 0;
  Bounds WorldBounds() const { return BuildVolume().Box(); }
  /// Whether it travels through the world, as characters do, instead of being a part of it.
  virtual bool Roaming() const { return false; }
  /// Call this after changing the size or the centre of a running collider.
  void Reshaped();

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override { Reshaped(); }

  bool isTrigger = false;
  Vec3 center;

 private:
  friend class PhysicsWorld;

  int body_ = 0;
};

/// For components that want to hear what the collider on their object meets, in `Phase::Physics`. Both
/// objects of a meeting hear of it, and one of the two colliders has to be roaming.
class ContactListener {
 public:
  // While two colliders overlap of which at least one is a trigger. To be switched off is to leave;
  // a destroyed collider leaves without notice.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  /// A character controller has begun to touch a solid collider.
  virtual void OnCollisionEnter(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace platform
