#pragma once

#include <optional>

#include "platform/physics/geometry/surroundings.h"
#include "platform/physics/round_collider.h"
#include "platform/scene/event.h"

namespace platform {

class CharacterController;

/// One collision of a move.
struct ControllerHit {
  Ref<CharacterController> controller;
  Ref<Collider> collider;
  Vec3 point;           ///< Below the centre of the capsule's lower sphere for ground, never for a wall.
  Vec3 normal;          ///< On the lip of a ledge, that of its top.
  bool onEdge = false;  ///< Ground that is not a flat face.
};

/// An upright capsule that moves its object through the world without entering anything solid. Triggers
/// notice it all along its way; to set the object's position is to teleport it.
class CharacterController : public CapsuleCollider {
 public:
  static void Describe(Type<CharacterController>& type);
  CharacterController() { roaming = true; }

  /// `carried` is how far the ground has taken the body since the last move.
  void Move(Vec3 motion, Vec3 carried = {});
  /// The last move pressed the body onto ground, however steep.
  bool IsGrounded() const { return grounded_; }
  /// Of the last move, over the ground.
  Vec3 Velocity() const { return velocity_; }

  float slopeLimit = 45;       ///< Degrees. Steeper ground is slid down and cannot be climbed.
  float skinWidth = 0.02f;     ///< Units kept clear around the capsule.
  Event<ControllerHit> onHit;  ///< For each collision, before `Move` returns.

 private:
  std::optional<Footing> footing_;
  Vec3 velocity_;
  bool grounded_ = false;
};

}  // namespace platform
