#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/realtime/views/stream.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "race/bots/ai_parameters.h"
#include "race/bots/behavior.h"

namespace Gameplay {
class StatesController;
}

namespace AI {

/// The way finder of a bot. It only answers questions: the bot moves by setting its own place.
struct NavAgent {
  float speed = 0;             ///< How fast the bot's speed changes, per second.
  float angularSpeed = 0;      ///< Degrees a second; a hundredth of it is the share of a turn per second.
  float acceleration = 0;      ///< The speed at which it cruises.
  float stoppingDistance = 0;  ///< Units from a corner at which it counts as there.

  /// Whether a bot at `position` stands on ground that it can walk on.
  bool IsOnNavMesh(platform::Vec3 position) const;
  /// The corners of the way from `from` to `to`, into `path`, when the bot stands on the mesh; false,
  /// leaving `path` alone, when it does not.
  bool CalculatePath(platform::Vec3 from, platform::Vec3 to, std::vector<platform::Vec3>& path) const;
};

/// One bot, on every client's copy of it. It enters the roster, makes the bot's behaviour and drives it
/// each frame, streams the master's state of the bot to the other copies, and offers the actions that the
/// bot's template wires: respawn, restart, pause, finish and the push of a lift.
class ai_Controller : public platform::Component,
                      public platform::realtime::IStreamed,
                      public platform::ContactListener {
 public:
  enum class ActionsList { Finish, Preparing, Started, Init, Destroy, InitRemote, Respawn, Restart };

  struct CustomAction {
    static void Describe(platform::Type<CustomAction>& type);

    ActionsList name = ActionsList::Finish;
    platform::Event<> action;
  };

  /// A player in sight, by its root object.
  struct TrackingObject {
    platform::Ref<platform::SceneObject> Trans;
    platform::Vec3 position;
  };

  static void Describe(platform::Type<ai_Controller>& type);
  static bool IsInLayerMask(int layer, platform::LayerMask mask) { return mask.Contains(layer); }

  void OnCreate() override;
  void OnStart() override { SetUp(); }
  void OnUpdate() override;
  void OnEnable() override { PauseAsync(false); }
  void OnDisable() override { PauseAsync(true); }
  void OnPause(bool paused) override { PauseAsync(paused); }
  void OnQuit() override { quitting_ = true; }
  void OnDestroy() override;

  void WriteStream(platform::realtime::StreamWriter& stream) override;
  void ReadStream(platform::realtime::StreamReader& stream) override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  const std::string& BehaviorType() const { return _BehaviorType; }
  void SetBehaviorType(const std::string& type);
  void CallAction(const std::string& name);
  bool IsFinished() const { return _IsFinished; }
  void SetIsFinished(bool value);
  bool IsAutoRespawn() const { return _IsAutoRespawn; }
  void SetIsAutoRespawn(bool value) { _IsAutoRespawn = value; }
  void AutoRespawn();
  void Respawn(bool forced);
  /// On a voxel map the bot comes back once the floors are whole again.
  void Restart();
  void Pause(bool state);
  /// The lift's event: its push and the object that it lifts.
  void JumpingEvent(const platform::Args& data);
  bool IsOnGround();
  void SetIsOnGround(bool value);  ///< From the stream.
  void SetIsOnVoxel(bool value);   ///< From the voxel floors, which then alone tell the ground.
  float Velocity();
  void SetVelocity(float value);
  platform::Vec3 Acceleration() const;
  void SetAcceleration(platform::Vec3 value);  ///< From the stream: only shows a hop.
  bool isPaused() const;

  /// By the id of each root object in sight.
  const std::map<int, TrackingObject>& TrackingObjects() const { return _TrackingObjects; }
  std::map<int, TrackingObject>& TrackingObjects() { return _TrackingObjects; }
  /// The bot's own copy of its set; null when the game has none of its behaviour type.
  Behaviors::ai_BehaviorParameters* BehaviorParameters() {
    return BehaviorParameters_ ? &*BehaviorParameters_ : nullptr;
  }
  const NavAgent& Agent() const { return Agent_; }
  Behaviors::SyncProcess* SyncInstance() const { return SyncInstance_.get(); }

  std::vector<CustomAction> Actions;
  bool BlockIsVoxels = false;
  platform::Ref<Gameplay::StatesController> States;
  std::vector<platform::Vec3> CurrentMovementPath;
  float SyncReactionTimer = 0;

 private:
  void SetUp();
  void PauseAsync(bool paused);
  void GroundInput(bool value);
  void VoxelReloadWaiter();
  bool ClientStays() const;

  std::string _BehaviorType = "Simple";
  std::map<std::string, const platform::Event<>*> ActionsDic;
  bool _IsOnGround = true;
  NavAgent Agent_;
  std::optional<Behaviors::ai_BehaviorParameters> BehaviorParameters_;
  std::map<int, TrackingObject> _TrackingObjects;
  std::vector<TrackingObject> TrackingObjectTrash;
  std::unique_ptr<Behaviors::AsyncProcess> AsyncInstance;
  std::unique_ptr<Behaviors::SyncProcess> SyncInstance_;
  platform::Ref<platform::Collider> vision_;
  bool _IsAutoRespawn = true;
  bool _IsFinished = false;
  bool waitsForVoxels_ = false;
  bool quitting_ = false;
};

}  // namespace AI
