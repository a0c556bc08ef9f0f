#include "gameplay/maps/map_loading_scene.h"

#include "gameplay/bundles/bundle_loading_manager.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"

namespace MapsSystem {

VELTO_COMPONENT(MapLoadingScene);

void MapLoadingScene::Describe(platform::Type<MapLoadingScene>& type) {
  type.Field("loadingSplashScreen", &MapLoadingScene::loadingSplashScreen)
      .Field("downloadingPanel", &MapLoadingScene::downloadingPanel)
      .Field("progressText", &MapLoadingScene::progressText)
      .Field("progressField", &MapLoadingScene::progressField)
      .Method("StopDownloading", &MapLoadingScene::StopDownloading);
}

void MapLoadingScene::OnStart() { MapsManager::TryLoadMap(); }

void MapLoadingScene::OnUpdate() {
  using ResourcesLoader::BundleLoadingManager;
  if (BundleLoadingManager::IsLoading())
    UpdateDownloadingProgress(BundleLoadingManager::CalculateLoadingProgress(), 0);
}

void MapLoadingScene::UpdateDownloadingProgress(float progress, int) {
  if (loadingSplashScreen) loadingSplashScreen->SetActive(false);
  if (downloadingPanel) downloadingPanel->SetActive(true);
  if (progressText) progressText->text = std::to_string(platform::RoundToInt(progress * 100.0)) + "%";
  if (progressField) progressField->fill = progress;
}

void MapLoadingScene::StopDownloading() {
  ResourcesLoader::BundleLoadingManager::ForceStop();
  platform::Scenes::Load("Menu");
}

}  // namespace MapsSystem
