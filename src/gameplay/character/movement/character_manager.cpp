/*
 * Runs the character's frame: input becomes velocity, the ground state picks walking, sliding or
 * falling, and one move combines all velocities. OnControllerHit records the ground in surface_,
 * which the grounded, slope and surf checks read in the following steps. Leaving the ground drops
 * that record in UpdateInAir, which gives subclasses their one call to OnFreefal. LastSurfState
 * changes as it is read, so the order of its callers matters.
 */
#include "gameplay/character/movement/character_manager.h"

#include "core/events/data_bus/data_manager.h"
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/character/input/character_input_controller.h"
#include "gameplay/character/movement/speed_extensions.h"
#include "gameplay/character/states/states_controller.h"
#include "platform/physics/queries.h"
#include "platform/scene/types/type.h"

namespace CharacterModule {
namespace {

using StateType = Gameplay::StatesController::StateType;
using platform::Time;
using platform::Vec3;

constexpr float kStandingSpeed = 0.1f;
constexpr float kSpawnClearance = 0.1f;
constexpr float kSpeedReportSeconds = 0.1f;

}  // namespace

VELTO_COMPONENT(CharacterManager);

void CharacterManager::Describe(platform::Type<CharacterManager>& type) {
  type.Base<CharacterSettingsController>()
      .Field("onActivate", &CharacterManager::onActivate)
      .Field("statesController", &CharacterManager::statesController)
      .Field("surfLayer", &CharacterManager::surfLayer)
      .Field("autoJump", &CharacterManager::autoJump)
      .Field("surfEnabled", &CharacterManager::surfEnabled)
      .Method("Activate", &CharacterManager::Activate)
      .Method("AddForce", &CharacterManager::AddForce)
      .Method("Reset", &CharacterManager::Reset)
      .Method("RefreshGroundWaiting", &CharacterManager::RefreshGroundWaiting)
      .Method("SetIsPaused", &CharacterManager::SetIsPaused)
      .Method("SetAutoJump", &CharacterManager::SetAutoJump);
}

void CharacterManager::OnCreate() {
  controller_ = Object().Get<platform::CharacterController>();
  cameras_ = Object().Get<CameraManager>();
  input_ = Object().Get<CharacterInputController>();
  controller_->onHit.AddListener(this, [this](const platform::ControllerHit& hit) { OnControllerHit(hit); });
}

// This replaces the base class's OnStart, so it has to call Refresh itself.
void CharacterManager::OnStart() {
  Refresh();
  RefreshGroundWaiting();
  lastRotateAngle = Object().Euler();
}

void CharacterManager::Activate(bool active) {
  activated = active;
  onActivate.Invoke(active);
}

void CharacterManager::Reset() {
  externalVelocity = rollingVelocity = velocity = tempVelocity = {};
  surface_.reset();
}

void CharacterManager::RefreshGroundWaiting() {
  const auto ground = platform::Raycast(Object().PointToWorld(controller_->center), -Object().Up());
  if (!ground) return;
  // Bottom less the scaled radius is taken as the height of the soles. With ground at 2 and soles
  // at 5, the body moves by 2 + 0.1 - 5 = -2.9.
  const float soles = SpeedExtensions::Bottom(*controller_, Scale()) - controller_->radius * Scale();
  Object().SetPosition(Object().Position() + platform::kUp * (ground->point.y + kSpawnClearance - soles));
}

void CharacterManager::OnUpdate() {
  if (!activated || IsPaused) return;
  UpdateMooving();
  UpdateRotation();
  UpdateJumping();

  const bool grounded = IsGrounded();
  surfaceVelocity = grounded ? RideSurface() : Vec3();
  const char* state = grounded ? UpdateOnGround() : UpdateInAir();
  // Set after the ground or air step, which may have dropped the surface that decides the limit.
  controller_->slopeLimit = CalculatedSlopeLimit();

  // External speed fades by a share of itself: at 0.02 s a frame, 10 becomes 9.8.
  externalVelocity = platform::Lerp(externalVelocity, Vec3(), Time::Delta());
  // Sliding replaces steering. The slide isn't cleared in the air, so a body that slips off a
  // steep slope can't steer until it stands on gentler or surf ground.
  if (rollingVelocity != Vec3()) velocity.x = velocity.z = 0;
  finalRolVel = CappedRollingVelocity();
  finalVelocity = velocity + externalVelocity + finalRolVel;
  // The surface's part is already a distance for this frame, so only the body's velocity is
  // multiplied by the frame time.
  controller_->Move(finalVelocity * Time::Delta(), surfaceVelocity);
  ReportProgress(state);
}

void CharacterManager::ReportProgress(const char* state) const {
  if (statesController) {
    statesController->SetState(StateType::Mooving, state);
    statesController->UpdateParameter("forward_velocity", tempVelocity.z);
    statesController->UpdateParameter("slide_velocity", tempVelocity.x);
  }
  DataManagingSystem::DataManager::UpdateData("ControllerCurrentSpeed", tempVelocity.z, kSpeedReportSeconds);
}

// In the air the last velocity is kept. On the ground the whole vector is replaced: input (1, 0,
// 1) with side speed 3 and front speed 5 gives a tempVelocity of (-3, 0, 5), x being negated
// because it counts to the left.
void CharacterManager::UpdateMooving() {
  const Vec3* input = Variable(VariableType::MoovingDirection);
  if (!input || !IsGrounded()) return;
  tempVelocity = *input * Vec3(-BaseSideSpeed(), 1, (input->z > 0 ? FrontMoveSpeed() : BackMoveSpeed()));
  velocity = HeadingVelocity();
}

void CharacterManager::UpdateRotation() {
  const Vec3* look = Variable(VariableType::CameraLook);
  if (!look || !cameras_) return;
  cameras_->RotateCamera(*look);
  const Vec3 angles = Object().Euler();
  // The difference runs from the previous call, so it also holds the turn that RideSurface added
  // after that call.
  const float turn = platform::DeltaAngle(std::exchange(lastRotateAngle, angles).y, angles.y);
  if (!statesController) return;
  statesController->UpdateParameter("rotate_direction", turn);
  statesController->SetState(StateType::Reactions, turn != 0 ? "rotating" : "none");
}

// Gravity acts only off the ground, and steep ground allows no jump. This runs after
// UpdateMooving, which would otherwise overwrite the take-off speed.
void CharacterManager::UpdateJumping() {
  if (!IsGrounded()) {
    velocity.y -= Gravity() * Time::Delta();
    return;
  }
  if (OnSteepGround()) return;

  Vec3 jump;
  if (autoJump) {
    if (LastSurfState() == SurfState::runing) jump = platform::kUp;
  } else if (Vec3* asked = Variable(VariableType::Jump)) {
    // Taking the request clears it in the input's map, so one request can't cause a second jump on
    // a later frame.
    jump = std::exchange(*asked, {});
  }
  jumpWasForced = false;
  for (int axis = 0; axis < 3; ++axis) {
    if (jump[axis] <= 0) continue;
    jumpWasForced = true;
    // The speed is set, not added: a request of 0.5 on an axis with jump speed 6 gives 3.
    velocity[axis] = JumpSpeed() * jump[axis];
  }
}

// Call only while grounded, since surface_ is read without a check. The slide builds up from frame
// to frame on steep ground and is dropped as soon as the ground is surf or gentle enough.
const char* CharacterManager::UpdateOnGround() {
  if (LastSurfState() == SurfState::surfing) {
    rollingVelocity = {};
    if (tempVelocity.z > kStandingSpeed) return "surfing";
    return tempVelocity.z < -kStandingSpeed ? "run" : "idle";
  }
  if (OnSteepGround()) {
    rollingVelocity -= SpeedExtensions::InclinedAceleration(surface_->hit.normal, Gravity(), SlopeLimit(), 0);
  } else {
    rollingVelocity = {};
  }
  if (glm::length(rollingVelocity) > kStandingSpeed) return "rolling";
  return glm::length(controller_->Velocity()) > kStandingSpeed ? "run" : "idle";
}

const char* CharacterManager::UpdateInAir() {
  if (LastMoovingSurface()) {
    // Dropped before OnFreefal, because LastSurfState reports jumpedFromSurf only once there is no
    // surface. It also keeps OnFreefal from running again on the next frame in the air.
    surface_.reset();
    if (!jumpWasForced) OnFreefal();
  }
  return velocity.y > 0 ? "jump" : "landing";
}

// Needs a current surface, which the grounded check in OnUpdate ensures.
Vec3 CharacterManager::RideSurface() {
  const float turn = surface_->LastAngleUpdate().y;
  if (turn != 0) Object().SetEuler(Object().Euler() + platform::kUp * turn);
  return surface_->LastMoveVelocity();
}

Vec3 CharacterManager::CappedRollingVelocity() const {
  const float cap = MaxRoll();
  // Each axis is capped alone and the stored slide stays whole: with a cap of 100, (150, -20, 0)
  // moves the body as (100, -20, 0).
  return glm::clamp(rollingVelocity, -cap, cap);
}

void CharacterManager::OnControllerHit(const platform::ControllerHit& hit) {
  if (!CheckIfSurface(hit)) return NonSurfaceCollision(hit);
  // Another hit on the same object only renews the contact; the rest of the surface record carries
  // on. A different object starts a new record.
  if (LastMoovingSurface() && &surface_->Object() == &hit.collider->Object()) {
    surface_->hit = hit;
    return;
  }
  surface_.emplace(hit);
  // Tested after the record is replaced, so the slope measured is that of the new ground.
  if (OnSteepGround()) NonSurfaceCollision(hit);
}

SurfaceInfo* CharacterManager::LastMoovingSurface() {
  // A record whose collider is gone is dropped here, so callers that get a non-null result can use
  // surface_ directly.
  if (surface_ && !surface_->hit.collider) surface_.reset();
  return surface_ ? &*surface_ : nullptr;
}

bool CharacterManager::IsGrounded() { return LastMoovingSurface() && controller_->IsGrounded(); }

bool CharacterManager::OnSteepGround() {
  return LastMoovingSurface() && surface_->IsRolling(CalculatedSlopeLimit());
}

bool CharacterManager::CheckIfSurface(const platform::ControllerHit& hit) const {
  return hit.point.y < SpeedExtensions::Bottom(*controller_, Scale());
}

// After contact with a surf surface is lost, the reads give surfing, then jumpedFromSurf once,
// then runing. An extra call in between uses up the middle state, and OnFreefal would miss its
// launch.
SurfState CharacterManager::LastSurfState() {
  using enum SurfState;
  if (!surfEnabled) return lastSurfState = runing;
  if (LastMoovingSurface())
    return lastSurfState = surfLayer.Contains(surface_->Object().layer) ? surfing : runing;
  return lastSurfState = lastSurfState == surfing ? jumpedFromSurf : runing;
}

float CharacterManager::CalculatedSlopeLimit() {
  // The surf limit also covers the single read of jumpedFromSurf.
  return LastSurfState() == SurfState::runing ? SlopeLimit() : SlopeLimitSurf();
}

// The pointer leads into the input's own map, so a write through it changes the stored variable.
Vec3* CharacterManager::Variable(VariableType type) const {
  if (!input_) return nullptr;
  const auto found = input_->variables.find(type);
  return found == input_->variables.end() ? nullptr : &found->second;
}

Vec3 CharacterManager::HeadingVelocity() const {
  return SpeedExtensions::CalculateVelocityDirection(tempVelocity, -Object().Right(), -Object().Up(),
                                                     Object().Forward());
}

}  // namespace CharacterModule
