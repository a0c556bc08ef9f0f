#pragma once

#include <string>

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "session/room_type.h"

namespace CharacterModule {
class CameraManager;
}

namespace Gameplay {

/// Runs a play session in the game scene: it puts the local player on the map once the room is joined,
/// counts the play time, notices a player lost with the connection, and leaves for the menu or the next map.
class GameplayManager : public platform::Component, public MultiplierSystem::IMultiplierListener {
 public:
  static void Describe(platform::Type<GameplayManager>& type);

  /// Seconds of play in the current gameplay scene.
  static float GameProgressTime();
  static void SetGameProgressTime(float seconds);
  static platform::SceneObject* LocalPlayer();
  static CharacterModule::CameraManager* LocalPlayerCamera();
  /// A held run, paused or finished, adds no play time.
  static void HoldClock(bool held);
  /// Values of the run were changed by hand, so its time is no record: it reaches no board.
  static void MarkTuned();
  static bool Tuned();

  void OnStart() override;
  void OnUpdate() override;

  std::vector<MultiplierSystem::RoomType> ControlledTypes() override;
  void MSOnJoinedRoom() override;
  void MSPlayerConnectionChanged(const MultiplierSystem::UserInfo&, bool) override {}

  void SpawnPlayer();
  void Exit();
  void LoadNext();
  void Reset() { SetGameProgressTime(0); }

  std::string baseSceneName = "Menu";
  std::string characterResourceName;
  Helpers::BoolEventGroup loadingAction;  ///< False once the player is in, true when the session is left.

 private:
  bool localPlayerWasCreated = false;
};

}  // namespace Gameplay
