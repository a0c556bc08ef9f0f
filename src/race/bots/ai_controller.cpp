/*
 * Runs one bot on each client that has a copy of it. OnCreate enters the roster and fires the
 * first wired action, OnStart makes the two halves of the behaviour through SetUp, and OnUpdate
 * then drives the sync half until the bot is finished. The master writes speed, finish, pause,
 * ground and acceleration to the stream, and the copies apply them through the setters here.
 * Respawning goes through named actions, and on a voxel map a restart waits for the floors first.
 * The trigger callbacks keep a record of each player in sight.
 */
#include "race/bots/ai_controller.h"

#include <cmath>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/character/movement/character_settings_config.h"
#include "gameplay/character/states/states_controller.h"
#include "gameplay/play/spectator_target.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/physics/round_collider.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "race/bots/ai_main.h"
#include "race/bots/ai_scene_controller.h"
#include "race/bots/voxel_ground.h"
#include "session/multiplier_main_manager.h"

namespace AI {
namespace {

using CustomDebugger::Debugger;
using Gameplay::StatesController;
using MultiplierSystem::MultiplierMainManager;

const platform::NavMesh* SceneMesh() {
  ai_SceneController* spawner = ai_SceneController::Instance();
  return spawner ? spawner->NavMesh() : nullptr;
}

}  // namespace

// Height does not count in the second test, only the distance on the ground plane. A nearest point
// 0.3 off in both x and z is about 0.42 away and passes; 0.4 off in both is about 0.57 and fails.
// Without a mesh the answer is false.
bool NavAgent::IsOnNavMesh(platform::Vec3 position) const {
  const platform::NavMesh* mesh = SceneMesh();
  const std::optional<platform::Vec3> nearest = mesh ? mesh->NearestPoint(position, 1) : std::nullopt;
  return nearest &&
         glm::distance(platform::Vec2(nearest->x, nearest->z), platform::Vec2(position.x, position.z)) < 0.5f;
}

bool NavAgent::CalculatePath(platform::Vec3 from, platform::Vec3 to,
                             std::vector<platform::Vec3>& path) const {
  // This test also proves that there is a mesh, which the next line dereferences without asking
  // again. True therefore means that the bot stood on the mesh, not that the path has corners.
  if (!IsOnNavMesh(from)) return false;
  path = SceneMesh()->FindPath(from, to);
  return true;
}

VELTO_COMPONENT(ai_Controller);

void ai_Controller::CustomAction::Describe(platform::Type<CustomAction>& type) {
  type.Field("name", &CustomAction::name).Field("action", &CustomAction::action);
}

void ai_Controller::Describe(platform::Type<ai_Controller>& type) {
  type.Field("BehaviorType", &ai_Controller::_BehaviorType)
      .Field("Actions", &ai_Controller::Actions)
      .Field("States", &ai_Controller::States)
      .Field("IsAutoRespawn", &ai_Controller::_IsAutoRespawn)
      .Method("CallAction", &ai_Controller::CallAction)
      .Method("SetIsFinished", &ai_Controller::SetIsFinished)
      .Method("SetIsAutoRespawn", &ai_Controller::SetIsAutoRespawn)
      .Method("AutoRespawn", &ai_Controller::AutoRespawn)
      .Method(
          "Respawn", +[](ai_Controller& self) { self.Respawn(false); })
      .Method("Restart", &ai_Controller::Restart)
      .Method("Pause", &ai_Controller::Pause)
      .Method("JumpingEvent", &ai_Controller::JumpingEvent)
      .Method("SetIsOnVoxel", &ai_Controller::SetIsOnVoxel)
      .Method("SetBehaviorType", &ai_Controller::SetBehaviorType);
}

// The map holds the addresses of events inside `Actions`, so that vector must not grow or shrink
// afterwards. It is filled before the first CallAction, which could find nothing otherwise. If two
// entries share a name, the later one wins.
void ai_Controller::OnCreate() {
  ai_Main::RegisterBot(*this);
  CurrentMovementPath.clear();
  for (const CustomAction& entry : Actions)
    ActionsDic[std::string(platform::EnumName(entry.name))] = &entry.action;
  CallAction(MultiplierMainManager::IsMaster() ? "Init" : "InitRemote");
}

// The events stay in `Actions`, which the map of names points into.
void ai_Controller::SetUp() {
  // A type without parameters leaves the earlier behaviour and settings in place, since nothing
  // has been changed yet at the return below.
  const std::shared_ptr<Scriptables::ai_Parameters> parameters = Scriptables::ai_Parameters::Instance();
  const Behaviors::ai_BehaviorParameters* chosen = parameters ? parameters->Behavior(_BehaviorType) : nullptr;
  if (!chosen) {
    return Debugger::Error("<ai_Controller> [SetUp] no behaviour parameters named " + _BehaviorType);
  }
  // A copy, so that changes to this bot's set do not reach the shared asset. It is set before the
  // sync half is made, and OnUpdate relies on that: wherever there is a sync half, there are
  // parameters.
  BehaviorParameters_ = *chosen;
  Agent_.speed = chosen->StartSpeed;
  Agent_.angularSpeed = chosen->RotationSpeed;
  const float cruising = CharacterModule::CharacterSettingsConfig::GetFloat(
      CharacterModule::CharacterVariableType::frontMoveSpeed, nullptr);
  // The sum comes to the character's own front speed: with an Acceleration of 1 and a cruising
  // speed of 6 it is 1 + (6 - 1) = 6.
  Agent_.acceleration = chosen->Acceleration + (cruising - chosen->Acceleration);
  Agent_.stoppingDistance = chosen->StoppingDistance;
  if (chosen->VisionTrigger && !vision_) {
    const float radius = chosen->VisionRadius;
    const platform::LayerMask players = parameters->PlayerLayers;
    vision_ = &Object().Add<platform::SphereCollider>([&](platform::SphereCollider& sphere) {
      sphere.isTrigger = true;
      sphere.roaming = true;
      sphere.radius = radius;
      sphere.meets = players;
    });
  }
  // SetUp runs again when the type changes, so the old async half is ended before its pointer is
  // replaced.
  if (AsyncInstance) AsyncInstance->Destroy();
  const std::string className = "AI.Behaviors." + _BehaviorType;
  // The type name picks both halves: "Simple" asks for "AI.Behaviors.Simple.AsyncProcess" and
  // "AI.Behaviors.Simple.SyncProcess". Only a missing sync half is reported; the async one is
  // tested for null wherever it is used.
  AsyncInstance = Behaviors::BehaviorRegistry::Async(className + ".AsyncProcess", *this);
  SyncInstance_ = Behaviors::BehaviorRegistry::Sync(className + ".SyncProcess", *this);
  if (!SyncInstance_) Debugger::Error("<ai_Controller> [SetUp] there is no behaviour " + className);
}

void ai_Controller::SetBehaviorType(const std::string& type) {
  if (type == _BehaviorType) return;
  _BehaviorType = type;
  SetUp();
}

void ai_Controller::OnUpdate() {
  if (_IsFinished || !SyncInstance_) return;
  SyncInstance_->EveryFrameUpdate();
  // The timer starts at 0, so the first frame already reacts. With a ReactionSpeed of 1 and frames
  // of 0.4 seconds it then falls to 0.6, 0.2 and -0.2, and SyncUpdate runs on every third frame.
  SyncReactionTimer -= platform::Time::Delta();
  if (SyncReactionTimer <= 0) {
    SyncInstance_->SyncUpdate();
    SyncReactionTimer = BehaviorParameters_->ReactionSpeed;
  }
}

// A copy that goes because this client leaves the game, the room or the map leaves the bot in the race of
// those who stay.
void ai_Controller::OnDestroy() {
  // The action comes first, while the bot is still in the roster and its behaviour still exists.
  // The listener below has to go as well, because it holds a pointer to this bot.
  if (ClientStays()) CallAction("Destroy");
  ai_Main::DeleteBot(Object());
  if (waitsForVoxels_)
    GlobalEventSystem::ges_Main::RemoveListener(GlobalEventSystem::Keys::kVoxelModelsPlaced,
                                                {this, &ai_Controller::VoxelReloadWaiter});
  if (AsyncInstance) AsyncInstance->Destroy();
  AsyncInstance.reset();
}

// Quitting, being out of the room, and a spawner that is gone or doomed each mean that this client
// is leaving, not that the bot was removed from the race.
bool ai_Controller::ClientStays() const {
  const ai_SceneController* spawner = ai_SceneController::Instance();
  return !quitting_ && MultiplierMainManager::IsInRoom() && spawner && !spawner->Object().Doomed();
}

void ai_Controller::PauseAsync(bool paused) {
  if (AsyncInstance) AsyncInstance->AsyncPause(paused);
}

void ai_Controller::CallAction(const std::string& name) {
  const auto found = ActionsDic.find(name);
  if (found == ActionsDic.end())
    return Debugger::Error("<ai_Controller> [CallAction] Action " + name + " not contains.");
  found->second->Invoke();
}

// A bot that is out is nobody to watch.
void ai_Controller::SetIsFinished(bool value) {
  // The stream sets this flag on every read, so the old value is kept to run "Finish" on a copy
  // only when the flag turns from false to true. The master does not run the action from here.
  const bool old = std::exchange(_IsFinished, value);
  if (!old && value && !MultiplierMainManager::IsMaster()) CallAction("Finish");
  if (States) States->SetState(StatesController::StateType::Reactions, value ? "death" : "none");
  if (auto* watched = Object().Get<Gameplay::SpectatorTarget>()) watched->Available = !value;
}

// Goes through the named action instead of calling Respawn, so whatever else the template wires to
// it runs too.
void ai_Controller::AutoRespawn() {
  if (MultiplierMainManager::IsMaster() && _IsAutoRespawn) CallAction("Respawn");
}

// Only the master picks the place. Clearing the flag here also brings the copies back, since the
// next stream they read carries it.
void ai_Controller::Respawn(bool /*forced*/) {
  if (!MultiplierMainManager::IsMaster()) return;
  Object().SetPosition(ai_Main::GetRandomSpawnPoint());
  SetIsFinished(false);
}

void ai_Controller::Restart() {
  if (!VoxelGround::Exists()) return CallAction("Respawn");
  // A second restart during the wait finds the flag already set and adds no second listener, so
  // the bot respawns once.
  if (std::exchange(waitsForVoxels_, true)) return;
  GlobalEventSystem::ges_Main::AddListener(GlobalEventSystem::Keys::kVoxelModelsPlaced,
                                           {this, &ai_Controller::VoxelReloadWaiter});
}

// The listener goes and the flag clears before the action runs, so this answers one event, and a
// restart called from within the action can wait again.
void ai_Controller::VoxelReloadWaiter() {
  GlobalEventSystem::ges_Main::RemoveListener(GlobalEventSystem::Keys::kVoxelModelsPlaced,
                                              {this, &ai_Controller::VoxelReloadWaiter});
  waitsForVoxels_ = false;
  CallAction("Respawn");
}

// Halts both halves, whereas enabling, disabling and the application's pause reach only the async
// one through PauseAsync.
void ai_Controller::Pause(bool state) {
  if (!AsyncInstance) return;
  AsyncInstance->AsyncPause(state);
  if (SyncInstance_) SyncInstance_->SyncPause(state);
}

void ai_Controller::JumpingEvent(const platform::Args& data) {
  if (data.size() < 2 || !SyncInstance_) return;
  const auto* force = platform::ArgAt<platform::Vec3>(data, 0);
  const auto* lifted = platform::ArgAt<platform::Ref<platform::SceneObject>>(data, 1);
  // The event names the object that is lifted, and a bot ignores a lift that carries another.
  if (!force || !lifted || lifted->Get() != &Object()) return;
  // A force of (0, 20, 0) on a bot that faces (0, 0, 1) becomes a push of (0, 2, 0.33): mostly up,
  // with a little of the bot's own direction.
  SyncInstance_->JumpingStart(Object().Forward() / 3.0f + *force / 10.0f);
}

// An answer from the behaviour is also stored, so GroundInput later compares against it. When the
// behaviour gives none, the value last set from outside stands.
bool ai_Controller::IsOnGround() {
  if (SyncInstance_) {
    if (const std::optional<bool> ground = SyncInstance_->IsOnGround()) _IsOnGround = *ground;
  }
  return _IsOnGround;
}

void ai_Controller::SetIsOnGround(bool value) {
  if (BlockIsVoxels || !SyncInstance_) return;
  GroundInput(value);
}

// The flag is raised even before there is a behaviour, and from then on SetIsOnGround drops what
// the stream says.
void ai_Controller::SetIsOnVoxel(bool value) {
  BlockIsVoxels = true;
  if (!SyncInstance_) return;
  GroundInput(value);
}

// A copy that lands is put on the ground, which the master's stream of heights only nears.
void ai_Controller::GroundInput(bool value) {
  SyncInstance_->SetIsOnGround(value);
  // Only the change from air to ground moves the bot. The ray starts one unit above it and is one
  // unit long: at height 2 it searches from 3 down to 2, so ground at 2.3 lifts the bot there,
  // while ground below it leaves the height alone.
  if (!_IsOnGround && value && BehaviorParameters_) {
    const platform::Vec3 top = Object().Position() + platform::kUp;
    const std::optional<platform::RayHit> ground =
        platform::Raycast(top, -platform::kUp, 1, {.layers = BehaviorParameters_->GroundLayers});
    if (ground) Object().SetPosition(ground->point);
  }
  _IsOnGround = value;
}

// The speed lives in the behaviour, which hands out a pointer to it; SetVelocity writes through
// the same pointer. Without a behaviour or a pointer the speed reads as 0.
float ai_Controller::Velocity() {
  if (!SyncInstance_) return 0;
  const float* velocity = SyncInstance_->Velocity();
  if (!velocity) {
    Debugger::Error(R"(<ai_Controller> (Velocity) SyncFields["Velocity"] == null)");
    return 0;
  }
  return *velocity;
}

void ai_Controller::SetVelocity(float value) {
  if (float* velocity = SyncInstance_ ? SyncInstance_->Velocity() : nullptr) *velocity = value;
}

platform::Vec3 ai_Controller::Acceleration() const {
  const std::optional<platform::Vec3> value = SyncInstance_ ? SyncInstance_->Acceleration() : std::nullopt;
  return value.value_or(platform::Vec3{});
}

void ai_Controller::SetAcceleration(platform::Vec3 value) {
  if (value.y > 0 && States) States->SetState(StatesController::StateType::Mooving, "jump");
}

bool ai_Controller::isPaused() const { return SyncInstance_ && SyncInstance_->Paused().value_or(false); }

void ai_Controller::WriteStream(platform::realtime::StreamWriter& stream) {
  if (!MultiplierMainManager::IsMaster()) return;
  // ReadStream takes these values in the same order and with the same types, so both must change
  // together.
  stream.Write(Velocity(), _IsFinished, isPaused(), IsOnGround(), Acceleration());
}

void ai_Controller::ReadStream(platform::realtime::StreamReader& stream) {
  if (MultiplierMainManager::IsMaster() || stream.From().id != MultiplierMainManager::Master().id) return;
  float velocity = 0;
  bool finished = false;
  bool paused = false;
  bool ground = false;
  platform::Vec3 acceleration;
  // Everything is read before anything is applied, so a failed read leaves the bot as it was.
  if (!stream.Read(velocity, finished, paused, ground, acceleration)) return;
  SetVelocity(velocity);
  SetIsFinished(finished);
  // Pause is called only on a change, not with every read.
  if (paused != isPaused()) Pause(paused);
  SetIsOnGround(ground);
  SetAcceleration(acceleration);
}

void ai_Controller::OnTriggerEnter(platform::Collider& other) {
  platform::SceneObject& root = other.Object().Root();
  const std::shared_ptr<Scriptables::ai_Parameters> parameters = Scriptables::ai_Parameters::Instance();
  // The layer of the root decides, not that of the collider that touched. A player with several
  // colliders gets one record, because the root's id is already there at the second.
  if (!parameters || !IsInLayerMask(root.layer, parameters->PlayerLayers) ||
      _TrackingObjects.contains(root.Id()))
    return;
  TrackingObject record;
  if (!TrackingObjectTrash.empty()) {
    record = TrackingObjectTrash.back();
    TrackingObjectTrash.pop_back();
  }
  // Both fields are written anew, so a record reused from the trash keeps nothing of the player it
  // stood for before.
  record.Trans = &root;
  record.position = root.Position();
  _TrackingObjects[root.Id()] = record;
}

void ai_Controller::OnTriggerExit(platform::Collider& other) {
  platform::SceneObject& root = other.Object().Root();
  const std::shared_ptr<Scriptables::ai_Parameters> parameters = Scriptables::ai_Parameters::Instance();
  if (!parameters || !IsInLayerMask(root.layer, parameters->PlayerLayers)) return;
  const auto found = _TrackingObjects.find(root.Id());
  if (found == _TrackingObjects.end()) return;
  TrackingObjectTrash.push_back(found->second);
  _TrackingObjects.erase(found);
}

}  // namespace AI
