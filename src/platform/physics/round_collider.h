#pragma once

#include "platform/physics/collider.h"

namespace platform {

/// The simplest round collider. Only round ones can roam.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);
  Volume BuildVolume() const override { return Volume(WorldCapsule()); }
  bool Roaming() const override { return roaming; }
  virtual Capsule WorldCapsule() const;

  void OnCreate() override;

  float radius = 0.5f;
  /// It is tested against the colliders around it in every frame, and stops nobody: for a bot's body or
  /// a camera's trigger. Set it before the collider is created.
  bool roaming = false;
  LayerMask meets = LayerMask::All();  ///< What a roaming collider is tested against.
};

/// A sphere drawn out along its object's up axis.
class CapsuleCollider : public SphereCollider {
 public:
  static void Describe(Type<CapsuleCollider>& type);
  Capsule WorldCapsule() const override;

  float height = 2;  ///< From tip to tip.
};

}  // namespace platform
