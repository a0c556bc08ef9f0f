#pragma once

#include <vector>

#include "gameplay/character/movement/character_manager.h"

namespace CharacterModule::Kwip {

/// The player's movement. The forward speed is one number that outlasts landings, grows while forward is
/// held, and always points where the body faces, also in the air.
class KwipCharacterManager : public CharacterManager {
 public:
  struct AcelerationStep {
    static void Describe(platform::Type<AcelerationStep>& type);

    float speedBorder = 0;  ///< The step holds above this speed.
    float aceleration = 0;  ///< Units a second, each second.
  };

  static void Describe(platform::Type<KwipCharacterManager>& type);

  using CharacterManager::AddForce;
  /// For the event "LiftTrigger": a force, and the object that entered the lift.
  void AddForce(const platform::Args& args);
  bool AutoRun() const { return autoRun; }
  void SetAutoRun(bool automatic) { autoRun = automatic; }

  /// That of the last step in the list whose border the speed exceeds, in the direction `dir`.
  float Aceleration(float speed, float dir) const;
  float CalculateHeightAcelerationWeight(float input, float takeOffInput) const;

  bool autoRun = false;             ///< Anything but backward input counts as full forward.
  bool moveOnlyIfGrounded = false;  ///< No steering in the air.
  bool acelerateOnlyIfGrounded = false;
  bool acelerateOnlyInAutoRun = false;
  bool acelerationEnabled = true;
  bool autoRunFromDefaultSpeed = false;     ///< Auto-run starts at the forward speed, not from rest.
  float acelerationCollisionEffect = 0.6f;  ///< The share of the speed that a head-on hit leaves.
  float acelerationCollisionAngle = 90;     ///< Degrees from which a wall costs speed; 180 is head-on.
  float heightAcelerationWeight = 1;        ///< Scales input in the air that differs from that at take-off.
  std::vector<AcelerationStep> acelerationSteps;

  platform::Vec3 calculatedVelocity;  ///< The last horizontal velocity worked out.
  platform::Vec3 beforeJumpVelocity;  ///< The input of the last frame on the ground.
  float lastSurfVelocity = 0;         ///< The last speed at which the body climbed a surf surface.
  float tempInput = 0;                ///< The forward input; letting go in the air keeps it.
  bool wasFrontInput = false;         ///< Forward was pressed in this flight.

 private:
  void UpdateMooving() override;
  void OnFreefal() override;
  void NonSurfaceCollision(const platform::ControllerHit& hit) override;

  void Steer(platform::Vec3 input);
  void CalculateMoovingVelocity(float coefficient);
  void UpdateSurfing();
  void LimitReversing();
  float WeightedInput() const;
};

}  // namespace CharacterModule::Kwip
