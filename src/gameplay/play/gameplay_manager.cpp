/*
 * Drives a run from joining the room to leaving the scene. `OnStart` resets the shared run state
 * and registers for room events; `MSOnJoinedRoom` then leads to `SpawnPlayer`, at once or when the
 * voxel world is ready. `OnUpdate` advances the clock, publishes it, and watches for a player that
 * has vanished. `localPlayerWasCreated` guards against a second spawn and tells a lost player from
 * one that has not come yet.
 */
#include "gameplay/play/gameplay_manager.h"

#include "core/audio/music_in_game.h"
#include "core/events/data_bus/data_manager.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/ui/messages/message_manager.h"
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/maps/map_data_info.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"
#include "platform/voxel/voxel_world.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay {
namespace {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomType;

// Kept in a slot rather than in the component, so that the static accessors work without an
// instance. The state can therefore outlast a component, which is why `OnStart` resets the clock,
// the hold and the tuned mark.
struct PlaySession {
  float gameProgressTime = 0;
  bool clockHeld = false;
  bool tuned = false;
  platform::Ref<platform::SceneObject> localPlayer;
  platform::Ref<CharacterModule::CameraManager> localPlayerCamera;
};

PlaySession& Session() { return platform::Slot<PlaySession>(); }

}  // namespace

VELTO_COMPONENT(GameplayManager);

void GameplayManager::Describe(platform::Type<GameplayManager>& type) {
  type.Field("baseSceneName", &GameplayManager::baseSceneName)
      .Field("characterResourceName", &GameplayManager::characterResourceName)
      .Field("loadingAction", &GameplayManager::loadingAction)
      .Method("Exit", &GameplayManager::Exit)
      .Method("LoadNext", &GameplayManager::LoadNext)
      .Method("Reset", &GameplayManager::Reset);
}

float GameplayManager::GameProgressTime() { return Session().gameProgressTime; }
void GameplayManager::SetGameProgressTime(float seconds) { Session().gameProgressTime = seconds; }
platform::SceneObject* GameplayManager::LocalPlayer() { return Session().localPlayer.Get(); }
CharacterModule::CameraManager* GameplayManager::LocalPlayerCamera() {
  return Session().localPlayerCamera.Get();
}
void GameplayManager::HoldClock(bool held) { Session().clockHeld = held; }
void GameplayManager::MarkTuned() { Session().tuned = true; }
bool GameplayManager::Tuned() { return Session().tuned; }

std::vector<RoomType> GameplayManager::ControlledTypes() {
  return {RoomType::ofline, RoomType::standardMP, RoomType::race};
}

void GameplayManager::OnStart() {
  SetGameProgressTime(0);
  HoldClock(false);
  Session().tuned = false;
  MultiplierMainManager::RegisterListener(*this);
  // The room may have been joined before this component registered, so the join is handled here by
  // hand. A local tester gets no body this way.
  if (MultiplierMainManager::IsInRoom() && !MultiplierMainManager::LocalIsTester()) MSOnJoinedRoom();
}

// On a voxel map the player comes once the world is ready, and the map's model placer tells the others.
void GameplayManager::MSOnJoinedRoom() {
  // Joining can be reported more than once, by `OnStart` and by the listener call; a player that
  // exists is kept.
  if (localPlayerWasCreated) return;
  platform::voxel::VoxelWorld* world = platform::voxel::VoxelWorld::Instance();
  if (!world) {
    SpawnPlayer();
    // With no voxel world in the scene, the event is raised here, after the player is in place.
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kVoxformInit);
  } else if (world->Initialised()) {
    SpawnPlayer();
  } else {
    world->onInitialised.AddListener(this, [this] {
      // Checked again, because several joins before the world is ready would each add a listener,
      // and another path may have spawned the player by then.
      if (!localPlayerWasCreated) SpawnPlayer();
    });
  }
}

// The body is the local player's alone; the room sees the figure that its RoomAvatar makes. The run is timed
// from here, so that no loading is ever scored.
void GameplayManager::SpawnPlayer() {
  const MapsSystem::MapDataInfo* map = MapsSystem::MapDataInfo::Instance();
  const MapsSystem::SpawnPoint* spawn = map ? map->spawnPoint.Get() : nullptr;
  // Both failures return before `loadingAction` and `localPlayerWasCreated` change, so `OnUpdate`
  // does not take the missing player for a lost one.
  if (!spawn) return platform::LogError("<GameplayManager> [SpawnPlayer] the map has no spawn point");
  const platform::Template character = platform::Template::Load(characterResourceName);
  if (!character)
    return platform::LogError("<GameplayManager> [SpawnPlayer] no template " + characterResourceName);
  platform::SceneObject& player =
      character.Instantiate(spawn->GetPointInRadius(), spawn->Object().Rotation());
  player.name = "local_player";
  loadingAction.Invoke(false);
  Session().localPlayer = &player;
  Session().localPlayerCamera = player.Get<CharacterModule::CameraManager>();
  localPlayerWasCreated = true;
  // Drops the time counted since `OnStart`: if loading took 8 seconds, the run still begins at 0.
  SetGameProgressTime(0);
  MusicInGame::SelectPlayList("levels");
}

void GameplayManager::OnUpdate() {
  // The reference reads as null once the player object is gone. `Exit` clears the flag, so the
  // message is generated once and not on each later update.
  if (localPlayerWasCreated && !LocalPlayer()) {
    Exit();
    UI::Messages::MessageButton close{.name = "Close", .isCloseButton = true};
    UI::Messages::MessageManager::GenerateMessage("Error", "Connection error", {close}, {}, 0, "ErrorPopUp");
  }
  if (!Session().clockHeld) Session().gameProgressTime += platform::Time::Delta();
  // Published even while the clock is held, so readers of the data bus keep seeing the current
  // value.
  DataManagingSystem::DataManager::UpdateData("GameProgressTime", Session().gameProgressTime, 0);
}

void GameplayManager::Exit() {
  localPlayerWasCreated = false;
  loadingAction.Invoke(true);
  MultiplierMainManager::LeaveRoom();
  platform::Scenes::Load(baseSceneName);
}

void GameplayManager::LoadNext() {
  // Cleared before the next map loads; otherwise the removal of the old player could look like a
  // lost connection to `OnUpdate` and send the user to the base scene.
  localPlayerWasCreated = false;
  loadingAction.Invoke(true);
  MapsSystem::MapsManager::LoadNext();
}

}  // namespace Gameplay
