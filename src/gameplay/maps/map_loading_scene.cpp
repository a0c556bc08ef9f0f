#include "gameplay/maps/map_loading_scene.h"

#include "gameplay/maps/maps_manager.h"
#include "platform/scene/types/type.h"

namespace MapsSystem {

VELTO_COMPONENT(MapLoadingScene);

void MapLoadingScene::Describe(platform::Type<MapLoadingScene>& type) {
  type.Field("loadingSplashScreen", &MapLoadingScene::loadingSplashScreen);
}

void MapLoadingScene::OnStart() { MapsManager::TryLoadMap(); }

}  // namespace MapsSystem
