/*
 * Replaces the base steering with a forward speed that builds up over time. UpdateMooving brakes,
 * gives way to a steep slope or steers; steering updates the remembered input, accelerates, limits
 * reversing and then sets the side speed. The result lives in tempVelocity.z between frames, where
 * wall hits reduce it. Losing a surf surface turns the last recorded climb into a launch.
 */
#include "gameplay/character/movement/kwip_character_manager.h"

#include <algorithm>
#include <cmath>

#include "gameplay/character/movement/speed_extensions.h"
#include "platform/scene/types/type.h"

namespace CharacterModule::Kwip {
namespace {

using platform::Sign;
using platform::Time;
using platform::Vec3;

// The chain holds from this share of the plain forward speed, and from this much forward input.
constexpr float kChainSpeedShare = 0.9f;
constexpr float kChainInput = 0.1f;

}  // namespace

VELTO_COMPONENT(KwipCharacterManager);

void KwipCharacterManager::AcelerationStep::Describe(platform::Type<AcelerationStep>& type) {
  type.Field("speedBorder", &AcelerationStep::speedBorder)
      .Field("aceleration", &AcelerationStep::aceleration);
}

void KwipCharacterManager::Describe(platform::Type<KwipCharacterManager>& type) {
  using Self = KwipCharacterManager;
  type.Base<CharacterManager>()
      .Field("autoRun", &Self::autoRun)
      .Field("moveOnlyIfGrounded", &Self::moveOnlyIfGrounded)
      .Field("acelerateOnlyIfGrounded", &Self::acelerateOnlyIfGrounded)
      .Field("acelerateOnlyInAutoRun", &Self::acelerateOnlyInAutoRun)
      .Field("acelerationEnabled", &Self::acelerationEnabled)
      .Field("autoRunFromDefaultSpeed", &Self::autoRunFromDefaultSpeed)
      .Field("acelerationCollisionEffect", &Self::acelerationCollisionEffect)
      .Field("acelerationCollisionAngle", &Self::acelerationCollisionAngle)
      .Field("heightAcelerationWeight", &Self::heightAcelerationWeight)
      .Field("acelerationSteps", &Self::acelerationSteps)
      .Method<const platform::Args&>("AddForce", &Self::AddForce)
      .Method("SetAutoRun", &Self::SetAutoRun);
}

void KwipCharacterManager::AddForce(const platform::Args& args) {
  const auto* force = platform::ArgAt<Vec3>(args, 0);
  const auto* lifted = platform::ArgAt<platform::Ref<platform::SceneObject>>(args, 1);
  // A force meant for another object, or arguments that don't fit, change nothing.
  if (force && lifted && *lifted == &Object()) AddForce(*force);
}

// The search runs from the back, so borders should rise along the list. With borders 0, 5 and 10,
// a speed of 7 picks the second step. The comparison is strict: a border of 0 gives nothing at
// rest.
float KwipCharacterManager::Aceleration(float speed, float dir) const {
  const auto step =
      std::find_if(acelerationSteps.rbegin(), acelerationSteps.rend(),
                   [&](const AcelerationStep& each) { return speed * Sign(dir) > each.speedBorder; });
  return step == acelerationSteps.rend() ? 0 : step->aceleration;
}

float KwipCharacterManager::CalculateHeightAcelerationWeight(float input, float takeOffInput) const {
  return takeOffInput != 0 && Sign(takeOffInput) == Sign(input) ? 1 : heightAcelerationWeight;
}

void KwipCharacterManager::UpdateMooving() {
  const Vec3* brake = Variable(VariableType::ForceStop);
  const Vec3* input = Variable(VariableType::MoovingDirection);
  if (brake && std::abs(brake->z) > 0) {
    // Braking at 10 for 0.02 s takes 6 down to 5.8, and the floor keeps it from turning into
    // reverse.
    tempVelocity.z = std::max(0.0f, tempVelocity.z - Aceleration(tempVelocity.z, brake->z) * Time::Delta());
  } else if (OnSteepGround()) {
    // Only the world velocity is cleared; tempVelocity.z keeps the built-up speed for after the
    // slope.
    velocity.x = velocity.z = 0;
    return;
  } else if (input && (IsGrounded() || !moveOnlyIfGrounded)) {
    Steer(*input);
  } else {
    return;
  }
  calculatedVelocity = HeadingVelocity();
  // The vertical part is left to gravity and jumps, which matters because steering also runs in
  // the air.
  velocity = {calculatedVelocity.x, velocity.y, calculatedVelocity.z};
}

void KwipCharacterManager::Steer(Vec3 input) {
  if (IsGrounded()) beforeJumpVelocity = input;
  // On the ground a released stick counts as 0, while in the air it leaves the last input
  // standing.
  if (IsGrounded() || input.z != 0) tempInput = input.z;
  if (autoRun && tempInput >= 0) tempInput = 1;

  if (LastSurfState() == SurfState::runing) {
    CalculateMoovingVelocity(1);
  } else {
    UpdateSurfing();
  }
  LimitReversing();
  tempVelocity.x =
      -input.x * BaseSideSpeed() * CalculateHeightAcelerationWeight(input.x, beforeJumpVelocity.x);
}

void KwipCharacterManager::CalculateMoovingVelocity(float coefficient) {
  float& speed = tempVelocity.z;
  const float plainSpeed = FrontMoveSpeed();
  if (IsGrounded() || !acelerateOnlyIfGrounded) {
    if (autoRun && autoRunFromDefaultSpeed && tempInput > 0) speed = std::max(plainSpeed, speed);
    if (acelerationEnabled)
      speed += WeightedInput() * Aceleration(speed, tempInput) * Time::Delta() * coefficient;
  }
  // A negative speed is left for LimitReversing to set.
  if (autoRun || speed < 0) return;
  const bool chained = !acelerationSteps.empty() && !acelerateOnlyInAutoRun &&
                       speed >= kChainSpeedShare * plainSpeed && tempInput >= kChainInput;
  // Outside the chain the speed follows the input directly. With a plain speed of 5 the chain
  // needs 4.5, so a speed of 12 survives while forward is held, but letting go on the ground drops
  // it to 0.
  if (!chained) speed = WeightedInput() * plainSpeed * coefficient;
}

void KwipCharacterManager::UpdateSurfing() {
  CalculateMoovingVelocity(SurfAcelerationCoef());
  if (LastSurfState() != SurfState::surfing) return;
  if (tempInput == 0) tempVelocity.z = 0;
  // Rounding the ramp's last edge flattens the climb by chance, which would make every launch a lottery.
  const bool onFace = IsGrounded() && !LastMoovingSurface()->hit.onEdge;
  // Descending leaves the last climbing speed in place for OnFreefal to use.
  if (onFace && Controller().Velocity().y > 0) lastSurfVelocity = Controller().Velocity().y;
}

void KwipCharacterManager::LimitReversing() {
  float& speed = tempVelocity.z;
  if (speed < 0 && !autoRun) speed = WeightedInput() * BackMoveSpeed();
  // Once forward was pressed in a flight, pulling back can slow the body to 0 but not reverse it;
  // landing clears this.
  wasFrontInput = !IsGrounded() && (wasFrontInput || tempInput > 0);
  if (wasFrontInput || (autoRun && tempInput >= 0)) speed = std::max(0.0f, speed);
}

float KwipCharacterManager::WeightedInput() const {
  return tempInput * CalculateHeightAcelerationWeight(tempInput, beforeJumpVelocity.z);
}

void KwipCharacterManager::NonSurfaceCollision(const platform::ControllerHit& hit) {
  if (LastSurfState() == SurfState::surfing) return;
  const float angle = glm::degrees(SpeedExtensions::AngleBetweenVectors(Object().Forward(), hit.normal));
  // With an effect of 0.6, an angle just above 90 costs almost nothing, 135 leaves 0.8 of the
  // speed and 180 leaves 0.6.
  if (angle > acelerationCollisionAngle)
    tempVelocity.z *= platform::Lerp(1.0f, acelerationCollisionEffect, angle / 90 - 1);
}

void KwipCharacterManager::OnFreefal() {
  CharacterManager::OnFreefal();
  // This read has to be the first since the surface was dropped, as it is the only one that gives
  // jumpedFromSurf.
  if (LastSurfState() != SurfState::jumpedFromSurf) return;
  // With a boost of 5 and a cap of 10, a climb of 1 launches at 5 and a climb of 3 at 10 instead
  // of 15. Auto-jump then raises the 5 to a jump speed of 6.
  velocity.y = std::min(lastSurfVelocity * SurfJumpBoost(), MaxSurfBoost());
  if (!autoJump) return;
  velocity.y = std::max(velocity.y, JumpSpeed());
  jumpWasForced = true;
}

}  // namespace CharacterModule::Kwip
