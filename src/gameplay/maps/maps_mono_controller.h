#pragma once

#include <string>

#include "core/events/bool_event_group.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/scene/component.h"

namespace MapsSystem {

/// The menu's side of maps: the online switch, the launch mode of its buttons and the loading overlay.
class MapsMonoController : public platform::Component {
 public:
  static void Describe(platform::Type<MapsMonoController>& type);
  static MapsMonoController* Instance();

  void SetLaunchMode(int AutoLaunchType) { autoLaunchType = static_cast<LaunchType>(AutoLaunchType); }
  void TryConnectToLoby(bool isOnline) { TryConnectToLoby(isOnline, true); }
  void SilentConnectToLoby(bool isOnline) { TryConnectToLoby(isOnline, false); }
  void TryConnectToLoby(bool isOnline, bool callEvents);
  /// By the catalogue item's id.
  void LaunchMap(const std::string& id);
  void LaunchRandomMap();
  void LaunchRandomRoom();

  Helpers::BoolEventGroup onConnectToLoby;
  platform::Ref<platform::SceneObject> loadingSplashScreen;
  LaunchType autoLaunchType = LaunchType::singleplayer;

 private:
  void HideSplash();
};

}  // namespace MapsSystem
