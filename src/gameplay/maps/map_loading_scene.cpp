#include "gameplay/maps/map_loading_scene.h"

#include "gameplay/bundles/bundle_loader.h"
#include "gameplay/bundles/bundle_loading_manager.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace MapsSystem {

VELTO_COMPONENT(MapLoadingScene);

void MapLoadingScene::Describe(platform::Type<MapLoadingScene>& type) {
  type.Field("loadingSplashScreen", &MapLoadingScene::loadingSplashScreen)
      .Field("downloadingPanel", &MapLoadingScene::downloadingPanel)
      .Field("progressText", &MapLoadingScene::progressText)
      .Field("progressField", &MapLoadingScene::progressField)
      .Method("StopDownloading", &MapLoadingScene::StopDownloading);
}

void MapLoadingScene::OnStart() { StartRoutine(LoadWhenPreloaded()); }

platform::Routine MapLoadingScene::LoadWhenPreloaded() {
  using ResourcesLoader::BundleLoadingManager;
  using ResourcesLoader::PreloadResources;
  // A map's dressing asks for its scenery when the map starts, and must find it loaded rather than queued
  // behind the preload; and the download panel lives only in this scene. A preload that the queue dropped as
  // a copy of a request already there is never answered, so an idle queue ends the wait too, and so does a
  // game without a loader to serve the queue.
  co_await platform::NextFrame();
  while (PreloadResources::Instance() && !PreloadResources::Instance()->Settled() &&
         !BundleLoadingManager::IsIdle() && platform::FindFirst<ResourcesLoader::BundleLoader>()) {
    co_await platform::NextFrame();
  }
  MapsManager::TryLoadMap();
}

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
