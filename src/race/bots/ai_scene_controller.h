#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace MapsSystem {
class SpawnPoint;
}
namespace platform {
class NavMesh;
}

namespace AI {

/// The bots of one map scene: on the room's master it adds a bot every few seconds while the room has
/// room and the match has not begun. It knows where bots appear and where they are out, keeps the ground
/// that they can walk on, and turns chosen global events into the scene's own actions.
class ai_SceneController : public platform::Component {
 public:
  struct ActionClass {
    static void Describe(platform::Type<ActionClass>& type);

    std::string Name;  ///< A key of the global bus.
    platform::Event<> Actions;
  };

  static void Describe(platform::Type<ai_SceneController>& type);
  static ai_SceneController* Instance();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void EventListener(const platform::Args& o, const std::string& k);
  void MatchStarted(bool value) { IsStarted = value; }
  bool CanJoinBot() const { return _CanJoinBot; }
  void SetCanJoinBot(bool value) { _CanJoinBot = value; }
  /// The map's, once the map is ready.
  MapsSystem::SpawnPoint* SPoint();
  /// The map's death plane, the object "Deadly"; null when there is none.
  platform::SceneObject* MainDeadly();
  /// What bots walk on: the solid colliders of the loaded scenes, as they were when it was first asked
  /// for. Null when nothing is walkable.
  const platform::NavMesh* NavMesh();
  /// A falling block that a bot stepped on, on the master, who tells the others.
  void ActivateBlock(const platform::Args& o);

  std::vector<ActionClass> ActionsList;
  bool IsStarted = false;
  float spawnTimer = 0;

 private:
  void SpawnStep();

  std::map<std::string, const platform::Event<>*> ActionsDic;
  platform::Ref<MapsSystem::SpawnPoint> _SPoint;
  platform::Ref<platform::SceneObject> _MainDeadly;
  bool _CanJoinBot = false;
  std::shared_ptr<platform::NavMesh> navMesh_;
  bool navMeshBuilt_ = false;
};

}  // namespace AI
