#pragma once

#include <optional>

#include "gameplay/character/camera/basic_camera.h"
#include "platform/physics/collider.h"

namespace CharacterModule {

/// Follows a target from behind, and closes in on it while its own trigger volume is in an obstacle.
class ThirdPersonCamera : public BasicCamera, public platform::ContactListener {
 public:
  struct TargetInfo {
    static void Describe(platform::Type<TargetInfo>& type);
    platform::Vec3 Position() const;
    bool IsVisibleFrom(const platform::SceneObject& camera, platform::LayerMask obstacles) const;

    platform::Ref<platform::SceneObject> root;
    float height = 0;  ///< How far above the root the camera aims: a character's root is at its feet.
  };

  static void Describe(platform::Type<ThirdPersonCamera>& type);
  void OnLateUpdate() override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  void SetTarget(platform::SceneObject* root) override;
  void UpdateLook() override;  ///< Also jumps onto the target, from where the camera draws back.
  void RotationChanged(platform::Vec3 angles) { targetAngle_ = angles; }
  bool TargetAvailable() const { return target.root != nullptr; }
  float PreferdDistance() const;

  TargetInfo target;
  float MinDistance = 0;
  float _preferdDistance = 0;  ///< Multiplied by the length of the object's scale.
  /// The share of the way turned in a frame. Angles do not wrap, so a y below 1 swings the long way round.
  platform::Vec3 rotationDamping;
  float positionDamping = 0;  ///< The longest step in a frame.
  float distanceDamping = 5;  ///< Per second.
  platform::LayerMask bypassObjects;
  float CalculatedDistance = 0;

 private:
  struct CollisionInfo {
    platform::Ref<platform::Collider> collision;
    platform::Vec3 lastPosition;
    bool wasExit = true;
  };

  void Follow();
  float WantedDistance() const;
  bool CheckObstacle(const platform::Collider& collider);

  std::optional<CollisionInfo> lastCollision_;
  platform::Vec3 targetAngleLerped_;
  platform::Vec3 targetAngle_;
};

}  // namespace CharacterModule
