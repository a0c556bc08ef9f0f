/*
 * Connects the menu's buttons to the lobby and to `MapsManager`. The buttons call the methods
 * registered in `Describe`; connecting shows the splash until the lobby answers, and a launch
 * passes on a catalogue entry with `autoLaunchType`. Other code reaches the controller through
 * `Instance`.
 */
#include "gameplay/maps/maps_mono_controller.h"

#include <algorithm>

#include "core/analytics/am_stratum.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace MapsSystem {
namespace {

using MultiplierSystem::MultiplierMainManager;

struct CachedController {
  platform::Ref<MapsMonoController> instance;
};

}  // namespace

VELTO_COMPONENT(MapsMonoController);

void MapsMonoController::Describe(platform::Type<MapsMonoController>& type) {
  type.Field("onConnectToLoby", &MapsMonoController::onConnectToLoby)
      .Field("loadingSplashScreen", &MapsMonoController::loadingSplashScreen)
      .Field("autoLaunchType", &MapsMonoController::autoLaunchType)
      .Method("SetLaunchMode", &MapsMonoController::SetLaunchMode)
      .Method("TryConnectToLoby",
              static_cast<void (MapsMonoController::*)(bool)>(&MapsMonoController::TryConnectToLoby))
      .Method("SilentConnectToLoby", &MapsMonoController::SilentConnectToLoby)
      .Method("LaunchMap", &MapsMonoController::LaunchMap)
      .Method("LaunchRandomMap", &MapsMonoController::LaunchRandomMap)
      .Method("LaunchRandomRoom", &MapsMonoController::LaunchRandomRoom);
}

MapsMonoController* MapsMonoController::Instance() {
  // The cached Ref turns empty when its controller is destroyed, and the next call searches again.
  // The result is null while no controller exists, so callers must test it.
  auto& cached = platform::Slot<CachedController>().instance;
  if (!cached) cached = platform::FindFirst<MapsMonoController>();
  return cached.Get();
}

void MapsMonoController::HideSplash() {
  if (loadingSplashScreen) loadingSplashScreen->SetActive(false);
}

void MapsMonoController::TryConnectToLoby(bool isOnline, bool callEvents) {
  AppQuellicStratum::am_Stratum::Event("Buttons", "Play", isOnline ? "Online" : "Offline");
  // Set before `ConnectToLobby`, along with the room type, so that the connection is made with the
  // new choice.
  MultiplierMainManager::SetOnlineAvailable(isOnline);
  // The last run may have been alone; the menu's lobby is that of open rooms until a launch says otherwise.
  if (isOnline && MultiplierMainManager::CurrentMode() == RoomType::ofline)
    MultiplierMainManager::SetCurrentMode(RoomType::standardMP);
  // Both callbacks below hide it again; a new way out of the connection must do so too.
  if (loadingSplashScreen) loadingSplashScreen->SetActive(true);
  // The menu may be gone when the lobby answers, so the callbacks hold a Ref instead of `this`.
  platform::Ref<MapsMonoController> self(this);
  MultiplierMainManager::ConnectToLobby(
      [self, callEvents](const platform::Value&) {
        if (!self) return;
        self->HideSplash();
        // A silent connect still hides the splash and only skips the event.
        if (callEvents) self->onConnectToLoby.Invoke(true);
      },
      [self, callEvents](const platform::Value& info) {
        if (self) {
          self->HideSplash();
          if (callEvents) self->onConnectToLoby.Invoke(false);
        }
        // Outside the test of `self`, so the error is shown even after the controller is gone, and
        // for a silent connect as well. An answer that is not text gives an empty message.
        const std::string* text = info.As<std::string>();
        MultiplierMainManager::ConnecetionErrorMessage(text ? *text : std::string());
      });
}

void MapsMonoController::LaunchMap(const std::string& id) {
  const auto& maps = MapsList::Maps();
  // Matched by `itemId`, whereas `MapsList::GetMap` looks for `id`. An unknown item launches
  // nothing.
  const auto found = std::ranges::find(maps, id, &MapInfo::itemId);
  if (found != maps.end()) MapsManager::LauncGame(&*found, autoLaunchType);
}

void MapsMonoController::LaunchRandomMap() {
  const auto& maps = MapsList::Maps();
  // The test comes first because there is nothing to pick from an empty catalogue.
  if (!maps.empty()) MapsManager::LauncGame(&platform::Random().Pick(maps), autoLaunchType);
}

// The id stays empty because the room that is found supplies the map; `autoLaunchType` plays no
// part.
void MapsMonoController::LaunchRandomRoom() { MapsManager::LaunchGame({}, LaunchType::raceRandomRoomJoin); }

}  // namespace MapsSystem
