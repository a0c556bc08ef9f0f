#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace MapsSystem {

/// The scene between the menu and a map: it hands the chosen map to the loader once the scene's preload has
/// its answers, and shows a content download while one runs.
class MapLoadingScene : public platform::Component {
 public:
  static void Describe(platform::Type<MapLoadingScene>& type);
  void OnStart() override;
  void OnUpdate() override;

  void UpdateDownloadingProgress(float progress, int loadedBytes);
  /// Stops the running download and goes back to the menu.
  void StopDownloading();

  platform::Ref<platform::SceneObject> loadingSplashScreen;
  platform::Ref<platform::SceneObject> downloadingPanel;
  platform::Ref<platform::Text> progressText;
  platform::Ref<platform::Image> progressField;
  float versionsPatience = 3;  ///< Seconds that a course waits for the content versions before it goes ahead.

 private:
  platform::Routine LoadWhenPreloaded();
};

}  // namespace MapsSystem
