/*
 * Moves bundle loading along from the scene and tracks a list of resources asked for up front.
 * BundleLoader starts the versions sync once, then gives the request queue a turn at each update,
 * without which queued requests would not advance. PreloadResources hands its paths to
 * RequestResource and counts the answers: those the game holds itself come back during the loop in
 * OnStart, the rest in later updates.
 */
#include "gameplay/bundles/bundle_loader.h"

#include "core/log/debugger.h"
#include "gameplay/bundles/bundle_loading_manager.h"
#include "platform/scene/app.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace ResourcesLoader {

VELTO_COMPONENT(BundleLoader);
VELTO_COMPONENT(PreloadResources);

namespace {
struct PreloadInstance {
  platform::Ref<PreloadResources> instance;
};
}  // namespace

void BundleLoader::Describe(platform::Type<BundleLoader>&) {}

void BundleLoader::OnStart() {
  Object().KeepAcrossScenes();
  StartRoutine(BundleLoadingManager::SynchronizeVersions());
}

void BundleLoader::OnUpdate() { BundleLoadingManager::ServeQueue(*this); }

void PreloadResources::Describe(platform::Type<PreloadResources>& type) {
  type.Field("ResourcePaths", &PreloadResources::ResourcePaths)
      .Field("Progress", &PreloadResources::Progress);
}

PreloadResources* PreloadResources::Instance() { return platform::Slot<PreloadInstance>().instance.Get(); }

void PreloadResources::OnCreate() { platform::Slot<PreloadInstance>().instance = this; }

void PreloadResources::OnStart() {
  started_ = true;
  if (ResourcePaths.empty()) {
    Progress = 100;
    return;
  }
  // An answer can come after this component is gone, so the delegate holds a Ref and gives up when
  // it is empty.
  const platform::Ref<PreloadResources> self = this;
  for (const std::string& path : ResourcePaths) {
    RequestResource::Load(path, [self, path](platform::Template object, const std::string&) {
      PreloadResources* preload = self.Get();
      if (!preload) return;
      // Counted before the object is checked, so a failed path still lets the list settle but
      // leaves Progress short: with 3 of 4 paths loaded and 1 failed, it stays at 75.
      ++preload->answered_;
      if (!object) {
        CustomDebugger::Debugger::Error("<PreloadResources> [ResourceLoaded] Can't load some resource {" +
                                        path + "}");
        return;
      }
      // Counted in whole paths, so that every path loaded reads 100 whatever their number.
      ++preload->loaded_;
      preload->Progress =
          100.0f * static_cast<float>(preload->loaded_) / static_cast<float>(preload->ResourcePaths.size());
    });
  }
}

}  // namespace ResourcesLoader
