/*
 * Takes a launch from the chosen mode to a loaded map, in two stages. `LaunchGame` sets the room
 * type and, for races, lets the hooks settle the room; `StartLoadingMap` then stores the id in
 * `MapsSession` and opens the loading scene. That scene later calls `TryLoadMap`, which reads the
 * id back and loads the game scene with the map added to it. Failures there end in the menu with a
 * message.
 */
#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "core/ui/messages/message_manager.h"
#include "gameplay/maps/maps_hooks.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/maps/maps_mono_controller.h"
#include "gameplay/maps/maps_session.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"
#include "platform/scene/scenes.h"
#include "session/multiplier_main_manager.h"

namespace MapsSystem {
namespace {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomType;

constexpr const char* kLoadingScene = "MapLoading";
constexpr const char* kGameScene = "Main";
constexpr const char* kMenuScene = "Menu";

MapsSession& Session() { return platform::Slot<MapsSession>(); }

void BackToMenu(const std::string& error) {
  CustomDebugger::Debugger::Error("<MapsManager> [TryLoadMap] " + error);
  // The message is made in the callback, once the menu load has answered, and not while the old
  // scene is being replaced.
  platform::Scenes::Load(kMenuScene, [error](bool) {
    UI::Messages::MessageButton close{.name = "Close", .isCloseButton = true};
    UI::Messages::MessageManager::GenerateMessage("Error!", error, {close}, {}, 0, "ErrorPopUp");
  });
}

}  // namespace

void MapsManager::LauncGame(const MapInfo* info, LaunchType mode) {
  const std::string modeName(platform::EnumName(mode));
  CustomDebugger::Debugger::Log("<MapsManager> [LauncGame] map: " + (info ? info->displayName() : "none") +
                                ", mode: " + modeName);
  LaunchGame(info ? info->id : std::string(), mode);
}

void MapsManager::LaunchGame(const std::string& mapId, LaunchType mode) {
  // Kept for `LoadNext`, which launches the following map in the same mode.
  Session().lastMode = mode;
  auto& race = platform::Slot<RaceLaunchHooks>();
  // These two modes rely on the room already chosen or typed in; any other launch, a random race
  // included, must not inherit it.
  if (mode != LaunchType::raceMapSelect && mode != LaunchType::raceMapJoin) race.reset();
  switch (mode) {
    case LaunchType::singleplayer:
      MultiplierMainManager::SetCurrentMode(RoomType::ofline);
      return StartLoadingMap(mapId);
    case LaunchType::multiplayer:
      MultiplierMainManager::SetCurrentMode(RoomType::standardMP);
      return StartLoadingMap(mapId);
    case LaunchType::raceMapSelect:
    case LaunchType::raceMapJoin:
      MultiplierMainManager::SetCurrentMode(RoomType::race);
      // The map loads only if the hook calls back, so a refused room leaves the player where they
      // are.
      return race.tryLaunch(mapId, [mapId] { StartLoadingMap(mapId); });
    case LaunchType::raceRandomRoomJoin:
      MultiplierMainManager::SetCurrentMode(RoomType::race);
      // The room found names the map, and `mapId` is not used.
      return race.tryLaunchRandom([](const std::string& roomMap) { StartLoadingMap(roomMap); });
  }
  // Reached only by a value outside the enum, which `SetLaunchMode` can produce by casting an int;
  // the room type then stays as it was.
  StartLoadingMap(mapId);
}

void MapsManager::StartLoadingMap(const std::string& id) {
  // The launch can start where there is no menu controller, as from `LoadNext`, so both pointers
  // are tested.
  if (MapsMonoController* menu = MapsMonoController::Instance(); menu && menu->loadingSplashScreen)
    menu->loadingSplashScreen->SetActive(true);
  // Must be set before the loading scene runs, as it is how that scene learns which map to load.
  Session().mapToLoadName = id;
  platform::Scenes::Load(kLoadingScene);
  AppQuellicStratum::am_Stratum::Event("Maps", "Start", id);
}

// A room or a caller may name anything; only a map of the catalogue is ever loaded.
void MapsManager::TryLoadMap(const std::string& id) {
  if (!MapsList::GetMap(id) || !platform::Scenes::Exists(id))
    return BackToMenu("There is no map \"" + id + "\".");
  Session().lastMapName = id;
  const auto failed = [id](bool loaded) {
    if (!loaded) BackToMenu("The map \"" + id + "\" could not be loaded.");
  };
  // The game scene goes first because the map is added to it. Both requests share one failure
  // callback.
  platform::Scenes::Load(kGameScene, failed);
  platform::Scenes::Add(id, failed);
}

void MapsManager::LoadNext() {
  MultiplierMainManager::ReconectToLobby([] {
    // With no next map the id is empty and goes through the same checks in `TryLoadMap`; in random
    // race mode it is ignored.
    const auto next = GenerateNextMap(false);
    LaunchGame(next.value_or(std::string()), lastMode());
  });
}

}  // namespace MapsSystem
