/*
 * Moves a wandering bot on the master and animates its copy on other clients. Each frame
 * EveryFrameUpdate settles whether the bot is on the ground, then runs one step: a hop while
 * _Acceleration points up, a walk on the ground, or a fall. _Acceleration serves as a direction
 * that Velocity_ scales. SyncUpdate renews the path that WalkStep follows by currentPathCorner.
 * AsyncProcess runs apart and shares no state with the movement.
 */
#include "race/bots/simple_behavior.h"

#include <cmath>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/character/states/states_controller.h"
#include "platform/base/random_source.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "race/bots/ai_controller.h"
#include "race/bots/ai_scene_controller.h"
#include "race/bots/voxel_ground.h"
#include "session/multiplier_main_manager.h"

namespace AI::Behaviors::Simple {
namespace {

using Gameplay::StatesController;
using GlobalEventSystem::ges_Main;
using MultiplierSystem::MultiplierMainManager;
using platform::Vec3;
namespace Keys = GlobalEventSystem::Keys;

const Vec3 kDown{0, -1, 0};

[[maybe_unused]] const bool kRegistered = BehaviorRegistry::Add(
    "Simple", [](ai_Controller& c) { return std::make_unique<SyncProcess>(c); },
    [](ai_Controller& c) { return std::make_unique<AsyncProcess>(c); });

int Draw200() { return platform::Random().Int(0, 200); }

Vec3 InsideUnitSphere() {
  // Points drawn from the surrounding cube are rejected outside the sphere, which keeps the spread
  // even: (0.9, 0.9, 0) gives 1.62 and is drawn again.
  for (;;) {
    const Vec3 point{platform::Random().Float(-1, 1), platform::Random().Float(-1, 1),
                     platform::Random().Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

SyncProcess::SyncProcess(ai_Controller& c) : Controller(c) {
  CustomDebugger::Debugger::Log("SyncProcess Created");
}

void SyncProcess::EveryFrameUpdate() {
  if (_Paused) return;
  const float dt = platform::Time::Delta();
  if (!MultiplierMainManager::IsMaster()) {
    if (_IsOnGround) {
      SetMooving(Velocity_ > 0.1f ? "run" : "idle");
      if (Controller.States) Controller.States->UpdateParameter("forward_velocity", Velocity_);
    } else {
      SetMooving("landing");
    }
    return;
  }
  // Must come before the choice of step: landing clears _Acceleration, so a bot that touches down
  // walks in this same frame.
  SetIsOnGround(GroundCheck());
  if (_Acceleration.y > 0) {
    HopStep(dt);
  } else if (_IsOnGround) {
    WalkStep(dt);
  } else {
    FallStep(dt);
  }
}

bool SyncProcess::GroundCheck() {
  switch (Controller.BehaviorParameters()->GroundCheckType) {
    case ai_BehaviorParameters::GroundCheckTypes::None:
      return _IsOnGround;
    case ai_BehaviorParameters::GroundCheckTypes::Raycast:
      return GroundRay();
  }
  return false;
}

// On the ground one frame in six is enough; in the air every frame counts, and the ray reaches as far as
// the bot fell, so that no fall passes through a floor between two looks. A bot that lands or walks is
// set on the ground that the ray found, so that it never sinks into it.
bool SyncProcess::GroundRay() {
  // The counter starts at 5, so the first call casts a ray; on the ground, the next five calls
  // reuse the answer.
  if (groundCheckFrames < 5 && _IsOnGround) {
    ++groundCheckFrames;
    return _IsOnGround;
  }
  groundCheckFrames = 0;
  platform::SceneObject& bot = Controller.Object();
  // The ray starts 1 above the bot's position and ends 0.05 below it, plus the last drop: after a
  // drop of 0.32 it is 1.37 long and reaches 0.37 below.
  const std::vector<platform::RayHit> hits =
      platform::RaycastAll(bot.Position() + platform::kUp, kDown, 1.05f + lastDrop_,
                           {.layers = Controller.BehaviorParameters()->GroundLayers, .triggers = true});
  bool ground = false;
  std::optional<float> top;
  for (const platform::RayHit& hit : hits) {
    const std::string& tag = hit.collider->Object().tag;
    // The step is only reported. This hit does not count as ground, so the bot stands here only if
    // the ray meets another collider too.
    if (tag == "TNTBlock") {
      ges_Main::Call(Keys::kStepOnTNTBlock, {platform::Ref<platform::SceneObject>(&hit.collider->Object())});
      continue;
    }
    if (tag == "Deadly") {
      ges_Main::Call(Keys::kBotFinishTrigger, {platform::Ref<platform::SceneObject>(&bot)});
    } else if (!hit.collider->isTrigger) {
      top = std::max(top.value_or(hit.point.y), hit.point.y);
    }
    ground = true;
  }
  // A rising bot is not set down, or a ray cast early in a hop would pull it back to the floor.
  if (top && _Acceleration.y <= 0) {
    Vec3 position = bot.Position();
    position.y = *top;
    bot.SetPosition(position);
  }
  return ground;
}

// Turns _Acceleration towards straight down at half the agent's speed per second. The hop ends in
// the frame where y is no longer positive, which also halves Velocity_; from the next frame the
// bot walks or falls.
void SyncProcess::HopStep(float dt) {
  SetMooving("jump");
  SetAcceleration(platform::MoveTowards(_Acceleration, kDown, dt * Controller.Agent().speed * 0.5f));
  platform::SceneObject& bot = Controller.Object();
  bot.SetPosition(bot.Position() + _Acceleration * Velocity_ * dt);
  if (_Acceleration.y <= 0) Velocity_ *= 0.5f;
}

void SyncProcess::WalkStep(float dt) {
  const NavAgent& agent = Controller.Agent();
  const ai_BehaviorParameters& parameters = *Controller.BehaviorParameters();
  platform::SceneObject& bot = Controller.Object();
  SetMooving(Velocity_ > 0.1f ? "run" : "idle");
  if (Controller.States) Controller.States->UpdateParameter("forward_velocity", Velocity_);
  const Vec3 forward = bot.Forward();
  const std::vector<Vec3>& corners = Controller.CurrentMovementPath;
  // With no way left the bot coasts straight ahead to a stop, until SyncUpdate finds it a new one.
  if (currentPathCorner >= std::ssize(corners)) {
    Velocity_ = platform::MoveTowards(Velocity_, 0.0f, dt * agent.speed);
    bot.SetPosition(bot.Position() + forward * Velocity_ * dt);
    if (Draw200() < parameters.JumpingChance) {
      SetAcceleration(forward + platform::kUp);
      Velocity_ = std::max(Velocity_, parameters.StartSpeed);
    }
    return;
  }
  // The way lies a little above the ground that it was made from: the bot steers by what lies ahead of it.
  Vec3 corner = corners[currentPathCorner];
  corner.y = bot.Position().y;
  const float d = glm::distance(bot.Position(), corner);
  if (d <= agent.stoppingDistance) {
    if (currentPathCorner == std::ssize(corners) - 1) {
      // Here dist still holds an earlier frame's distance, so this is true on arrival. With a
      // stoppingDistance of 0.5, going from 0.52 to 0.48 picks a new goal, while a bot that was
      // already inside brakes.
      if (dist > agent.stoppingDistance) return FindNextPosition();
      Velocity_ = platform::MoveTowards(Velocity_, 0.0f, dt * agent.speed * Velocity_);
    }
    if (d <= agent.stoppingDistance / 10) {
      ++currentPathCorner;
      return;
    }
  }
  dist = d;
  const Vec3 dir = corner - bot.Position();
  // More than 30 degrees off the corner the bot brakes while it turns. The agent's acceleration is
  // the speed aimed for and its speed is the rate of change: with 8, 4 and a frame of 0.02 s,
  // Velocity_ gains 0.08 per frame, up to 8 or MaxVelocity if that is lower.
  const float target = platform::AngleBetween(dir, forward) <= 30 ? agent.acceleration : 0;
  Velocity_ = std::min(platform::MoveTowards(Velocity_, target, dt * agent.speed), parameters.MaxVelocity);
  bot.SetPosition(bot.Position() + forward * Velocity_ * dt);
  if (d > 10 && Draw200() < parameters.JumpingChance) JumpingStart(forward + platform::kUp);
  Turn(dir, dt);
}

// The way's corner may lie above or below: only the heading of the turn is kept.
void SyncProcess::Turn(Vec3 dir, float dt) {
  if (glm::dot(dir, dir) == 0) return;
  platform::SceneObject& bot = Controller.Object();
  // Each frame turns a share of what is left: an angularSpeed of 120 and 0.02 s give 0.024. The
  // cap of 1 keeps a long frame from turning too far.
  const float share = std::min(1.0f, dt * (Controller.Agent().angularSpeed / 100));
  const platform::Quat turned = glm::slerp(bot.Rotation(), platform::LookRotation(dir, platform::kUp), share);
  const Vec3 facing = turned * platform::kForward;
  bot.SetRotation(glm::angleAxis(std::atan2(facing.x, facing.z), platform::kUp));
}

bool SyncProcess::IsOut() const {
  const float height = Controller.Object().Position().y;
  // In a voxel world only the water counts, and the death plane is not looked at.
  if (VoxelGround::Exists()) {
    const std::optional<float> water = VoxelGround::WaterLevel();
    return water && height <= *water;
  }
  ai_SceneController* spawner = ai_SceneController::Instance();
  const platform::SceneObject* deadly = spawner ? spawner->MainDeadly() : nullptr;
  return deadly && height < deadly->Position().y;
}

void SyncProcess::FallStep(float dt) {
  platform::SceneObject& bot = Controller.Object();
  if (IsOut()) {
    // Sent in each frame that ends up here, and GroundRay can send it as well, so listeners must
    // cope with repeats.
    ges_Main::Call(Keys::kBotFinishTrigger, {platform::Ref<platform::SceneObject>(&bot)});
    return;
  }
  SetMooving("landing");
  const NavAgent& agent = Controller.Agent();
  // The sum comes down to agent.acceleration: from 2 the target is 2 + (8 - 2) = 8.
  Velocity_ =
      platform::MoveTowards(Velocity_, Velocity_ + (agent.acceleration - Velocity_), dt * agent.speed);
  SetAcceleration(platform::MoveTowards(_Acceleration, kDown, dt));
  const Vec3 step = _Acceleration * (dt * agent.speed * Velocity_);
  lastDrop_ = std::max(0.0f, -step.y);
  bot.SetPosition(bot.Position() + step);
}

void SyncProcess::SyncUpdate() {
  // Done before the master check, so tracked positions are refreshed on every client.
  for (auto& [id, tracked] : Controller.TrackingObjects()) {
    if (tracked.Trans) tracked.position = tracked.Trans->Position();
  }
  // Only the master's way is ever walked.
  if (!MultiplierMainManager::IsMaster()) return;
  platform::SceneObject& bot = Controller.Object();
  const std::optional<platform::RayHit> obstacle =
      platform::Raycast(bot.Position() + platform::kUp, bot.Forward(), 1.5f,
                        {.layers = Controller.BehaviorParameters()->ObstacleLayers, .triggers = true});
  const std::vector<Vec3>& corners = Controller.CurrentMovementPath;
  if (obstacle) {
    FindNextPosition();
  } else if (!corners.empty() && currentPathCorner < std::ssize(corners)) {
    // Keeps the goal but plans again from where the bot is now. The goal has to be passed by
    // value, since the agent is given the very vector that corners refers to for its result.
    CalculatePath(corners.back());
  } else {
    FindNextPosition();
  }
}

// A point of the walkable ground near a random point within `radius` of `origin`.
std::optional<Vec3> SyncProcess::RandomNavSphere(Vec3 origin, float radius) {
  ai_SceneController* spawner = ai_SceneController::Instance();
  const platform::NavMesh* mesh = spawner ? spawner->NavMesh() : nullptr;
  return mesh ? mesh->NearestPoint(origin + InsideUnitSphere() * radius, radius) : std::nullopt;
}

void SyncProcess::FindNextPosition() {
  const std::optional<Vec3> target =
      RandomNavSphere(Controller.Object().Position(), Controller.BehaviorParameters()->VisionRadius);
  // An empty path makes WalkStep brake, and the next SyncUpdate tries again.
  if (!target) {
    Controller.CurrentMovementPath.clear();
    currentPathCorner = 0;
    return;
  }
  CalculatePath(*target);
}

// Off the ground that it can walk on, the bot walks its old way again from the start.
void SyncProcess::CalculatePath(Vec3 target) {
  Controller.Agent().CalculatePath(Controller.Object().Position(), target, Controller.CurrentMovementPath);
  currentPathCorner = 0;
}

// HopStep takes over only if accel.y is above 0. The least speed matters because a hop scales its
// step by Velocity_: a bot at rest would otherwise stay put.
bool SyncProcess::JumpingStart(Vec3 accel) {
  SetAcceleration(accel);
  Velocity_ = std::max(Velocity_, Controller.BehaviorParameters()->StartSpeed);
  return true;
}

bool SyncProcess::SyncPause(bool state) {
  SetPaused(state);
  return true;
}

void SyncProcess::SetAcceleration(Vec3 value) {
  // With a MaxVelocity of 5 the limit is -0.5, so a fall stops at y = -0.5 although it aims for
  // -1.
  const float least = Controller.BehaviorParameters()->MaxVelocity / -10;
  _Acceleration = glm::max(value, Vec3(least));
}

bool SyncProcess::SetIsOnGround(bool value) {
  if (value == _IsOnGround) return true;
  // Reached only on a change from air to ground. A hop starts while the bot still counts as
  // grounded, and clearing the push on each call would end it at once.
  if (value) _Acceleration = Vec3(0);
  _IsOnGround = value;
  if (value) lastDrop_ = 0;
  return true;
}

void SyncProcess::SetPaused(bool value) {
  // Cleared before the parameter is sent below, so the animation gets 0. EveryFrameUpdate does
  // nothing during a pause, so the idle state has to be set here.
  if (!_Paused && value) Velocity_ = 0;
  _Paused = value;
  if (!value) return;
  SetMooving("idle");
  if (Controller.States) Controller.States->UpdateParameter("forward_velocity", Velocity_);
}

void SyncProcess::SetMooving(const char* state) {
  if (Controller.States) Controller.States->SetState(StatesController::StateType::Mooving, state);
}

// The thread starts within this initialiser list, so WorkingThread must stay declared after the
// mutex, the condition variable and the flags it uses. A ReactionSpeed of 0.25 gives 250 ms.
AsyncProcess::AsyncProcess(ai_Controller& c)
    : sleepMilliseconds_(static_cast<int>(c.BehaviorParameters()->ReactionSpeed * 1000)),
      WorkingThread(&AsyncProcess::ThreadProcess, this) {
  CustomDebugger::Debugger::Log("AsyncProcess Created");
}

AsyncProcess::~AsyncProcess() { Destroy(); }

void AsyncProcess::Destroy() {
  // A repeated call ends here, as when the destructor follows an explicit Destroy.
  if (!WorkingThread.joinable()) return;
  {
    // Setting the flag under the lock keeps the wake-up from falling between the thread's check
    // and its sleep. The lock is released before the join, as the thread needs it to leave
    // wait_for.
    const std::lock_guard lock(wake_);
    Aborted = true;
  }
  woken_.notify_all();
  WorkingThread.join();
}

void AsyncProcess::ThreadProcess() {
  std::unique_lock lock(wake_);
  while (!Aborted) {
    // A change of Paused counts from the next round, since only Aborted cuts a wait short.
    const int milliseconds = Paused ? 100 : sleepMilliseconds_;
    woken_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return Aborted.load(); });
  }
}

}  // namespace AI::Behaviors::Simple
