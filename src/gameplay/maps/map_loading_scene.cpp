#include "gameplay/maps/map_loading_scene.h"

#include "gameplay/bundles/bundle_loader.h"
#include "gameplay/bundles/bundle_loading_manager.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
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
      .Field("versionsPatience", &MapLoadingScene::versionsPatience)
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
  //
  // The versions file only says which scenery to fetch, and a course is whole without it: while a slow
  // content store holds it back, the course goes ahead after `versionsPatience` without its scenery, which
  // the loader fetches meanwhile for a later run. A download that has begun shows its panel, with Cancel,
  // until it ends.
  co_await platform::NextFrame();
  double waited = 0;
  while (PreloadResources::Instance() && !PreloadResources::Instance()->Settled() &&
         !BundleLoadingManager::IsIdle() && platform::FindFirst<ResourcesLoader::BundleLoader>()) {
    if (BundleLoadingManager::State() != ResourcesLoader::SyncState::finished && waited >= versionsPatience) {
      BundleLoadingManager::Loging("VersionsLate", "the course goes ahead without its downloaded scenery");
      break;
    }
    co_await platform::NextFrame();
    waited += platform::Time::Delta();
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
