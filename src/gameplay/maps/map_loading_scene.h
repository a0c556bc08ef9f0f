#pragma once

#include "platform/scene/component.h"

namespace MapsSystem {

/// The scene between the menu and a map: it hands the chosen map to the loader when it starts.
class MapLoadingScene : public platform::Component {
 public:
  static void Describe(platform::Type<MapLoadingScene>& type);
  void OnStart() override;

  platform::Ref<platform::SceneObject> loadingSplashScreen;
};

}  // namespace MapsSystem
