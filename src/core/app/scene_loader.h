#pragma once

#include <string>
#include <vector>

#include "core/app/scene_loading_step.h"

namespace Utility::SceneManagment {

/// Runs the start-up work, group after group, and then loads the next scene. There is no time limit:
/// every step has to report its end, also when it fails.
class SceneLoader : public platform::Component {
 public:
  /// Steps that run side by side.
  struct LoadingStepGroup {
    static void Describe(platform::Type<LoadingStepGroup>& type);
    float Progress() const;  ///< The mean of the steps, which the first call starts.
    bool Ready() const { return Progress() >= 1; }

    std::string id;
    std::vector<platform::Ref<SceneLoadingStep>> steps;
  };

  static void Describe(platform::Type<SceneLoader>& type);
  static void RestartCurrent();

  /// One check, in which at most one group ends.
  bool AllGroupsReady();
  void UpdateProgressInfo(float value);

  void OnStart() override { StartRoutine(LoadWhenReady()); }

  std::string loadingSceneName;
  std::vector<LoadingStepGroup> stepGroups;
  platform::Event<float> onTotalProgressUpdate;  ///< From 0 to 1 over all groups.
  platform::Event<std::string> onTotalProgressUpdateString;
  std::string formating = "{0}";

 private:
  platform::Routine LoadWhenReady();

  std::size_t currentGroup_ = 0;
};

}  // namespace Utility::SceneManagment
