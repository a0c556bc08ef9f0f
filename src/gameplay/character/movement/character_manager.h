#pragma once

#include <optional>

#include "core/events/bool_event_group.h"
#include "gameplay/character/input/variable_type.h"
#include "gameplay/character/movement/character_settings_controller.h"
#include "gameplay/character/movement/surface_info.h"

namespace Gameplay {
class StatesController;
}

namespace CharacterModule {

class CameraManager;
class CharacterInputController;

enum class SurfState {
  runing,
  surfing,
  jumpedFromSurf,  ///< Seen by one read only: the first after the contact with a surf surface is lost.
};

/// Moves the local player's body, once a frame: ground contact, slopes, platforms, jumps and gravity.
class CharacterManager : public CharacterSettingsController {
 public:
  static void Describe(platform::Type<CharacterManager>& type);

  void Activate(bool active);
  /// Adds to the velocity from outside, which then fades.
  void AddForce(platform::Vec3 force) { externalVelocity += force; }
  /// Stops the body and forgets its ground.
  void Reset();
  /// Puts the body just above the ground below it.
  void RefreshGroundWaiting();
  void SetIsPaused(bool paused) { IsPaused = paused; }
  void SetAutoJump(bool automatic) { autoJump = automatic; }

  platform::CharacterController& Controller() const { return *controller_; }
  CharacterInputController* InputController() const { return input_; }
  bool AutoJump() const { return autoJump; }

  // The movement numbers, looked up afresh at each use: the scene's, else the character's, else the defaults.
  float Gravity() const { return Setting(CharacterVariableType::gravity); }
  float JumpSpeed() const { return Setting(CharacterVariableType::jumpSpeed); }
  float SlopeLimit() const { return Setting(CharacterVariableType::slopeLimit); }
  float SlopeLimitSurf() const { return Setting(CharacterVariableType::slopeLimitSurf); }
  float SurfAcelerationCoef() const { return Setting(CharacterVariableType::surfAcelerationCoef); }
  float SurfJumpBoost() const { return Setting(CharacterVariableType::surfJumpBoost); }
  float MaxSurfBoost() const { return Setting(CharacterVariableType::maxSurfBoost); }
  float BackMoveSpeed() const { return Setting(CharacterVariableType::backMoveSpeed); }
  float FrontMoveSpeed() const { return Setting(CharacterVariableType::frontMoveSpeed); }
  float BaseSideSpeed() const { return Setting(CharacterVariableType::baseSideSpeed); }
  float MaxRoll() const { return Setting(CharacterVariableType::maxRollVelocity); }
  /// Null in the air, and once the ground has been destroyed.
  SurfaceInfo* LastMoovingSurface();
  bool IsGrounded();
  /// Each read advances the state: see `SurfState::jumpedFromSurf`.
  SurfState LastSurfState();
  float CalculatedSlopeLimit();
  bool CheckIfSurface(const platform::ControllerHit& hit) const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Helpers::BoolEventGroup onActivate;
  platform::Ref<Gameplay::StatesController> statesController;
  platform::LayerMask surfLayer;
  bool autoJump = false;
  bool surfEnabled = false;
  bool IsPaused = false;
  bool activated = true;
  bool jumpWasForced = false;  ///< This flight began with a jump.

  platform::Vec3 velocity;          ///< The body's own, in world space.
  platform::Vec3 tempVelocity;      ///< In the body's frame: x to the left, z the forward speed.
  platform::Vec3 externalVelocity;  ///< From lifts.
  platform::Vec3 rollingVelocity;   ///< From sliding down a steep slope, before its cap.
  platform::Vec3 finalVelocity;     ///< What the last move was asked for.
  platform::Vec3 finalRolVel;       ///< The sliding in that move, capped on each axis.
  platform::Vec3 surfaceVelocity;   ///< How far the ground carried the body in the last frame.
  platform::Vec3 lastRotateAngle;   ///< The body's Euler angles after the last turn.

 protected:
  virtual void UpdateMooving();
  /// The ground was lost without a jump.
  virtual void OnFreefal() { velocity.y = 0; }
  /// The body met a wall, a ceiling, or new ground that is too steep.
  virtual void NonSurfaceCollision(const platform::ControllerHit& /*hit*/) {}

  /// Null when no input feeds it.
  platform::Vec3* Variable(VariableType type) const;
  bool OnSteepGround();
  /// `tempVelocity` in world space.
  platform::Vec3 HeadingVelocity() const;

 private:
  void UpdateRotation();
  void UpdateJumping();
  // These two give the name of the movement state.
  const char* UpdateOnGround();
  const char* UpdateInAir();
  platform::Vec3 RideSurface();
  platform::Vec3 CappedRollingVelocity() const;
  void ReportProgress(const char* state) const;
  void OnControllerHit(const platform::ControllerHit& hit);

  platform::Ref<platform::CharacterController> controller_;
  platform::Ref<CameraManager> cameras_;
  platform::Ref<CharacterInputController> input_;
  std::optional<SurfaceInfo> surface_;
  SurfState lastSurfState = SurfState::runing;
};

}  // namespace CharacterModule
