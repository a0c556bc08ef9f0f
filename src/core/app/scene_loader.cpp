/*
 * Drives the loading screen: a routine checks the current step group once a frame, reports the
 * total progress and loads the target scene when no group is left. Asking a group for its progress
 * is also what starts its steps, so a later group stays idle until the one before it is done.
 */
#include "core/app/scene_loader.h"

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"

namespace Utility::SceneManagment {

VELTO_COMPONENT(SceneLoader);

void SceneLoader::LoadingStepGroup::Describe(platform::Type<LoadingStepGroup>& type) {
  type.Field("id", &LoadingStepGroup::id).Field("steps", &LoadingStepGroup::steps);
}

float SceneLoader::LoadingStepGroup::Progress() const {
  float sum = 0;
  for (const auto& step : steps) sum += step->Progress();
  // An empty group counts as done, which also avoids dividing by zero.
  return steps.empty() ? 1 : sum / static_cast<float>(steps.size());
}

void SceneLoader::Describe(platform::Type<SceneLoader>& type) {
  type.Field("loadingSceneName", &SceneLoader::loadingSceneName)
      .Field("stepGroups", &SceneLoader::stepGroups)
      .Field("onTotalProgressUpdate", &SceneLoader::onTotalProgressUpdate)
      .Field("onTotalProgressUpdateString", &SceneLoader::onTotalProgressUpdateString)
      .Field("formating", &SceneLoader::formating)
      .Method("RestartCurrent", &SceneLoader::RestartCurrent);
}

void SceneLoader::RestartCurrent() { platform::Scenes::Load(platform::Scenes::Current()); }

bool SceneLoader::AllGroupsReady() {
  // With no groups at all this returns before the division below.
  if (currentGroup_ >= stepGroups.size()) return true;
  const LoadingStepGroup& group = stepGroups[currentGroup_];
  // With four groups, the second half done, this is 1 + 0.5, reported as 1.5 / 4 = 0.375.
  const float groupsDone = static_cast<float>(currentGroup_) + platform::Clamp01(group.Progress());
  UpdateProgressInfo(groupsDone / static_cast<float>(stepGroups.size()));
  if (group.Ready()) {
    CustomDebugger::Debugger::Log("<SceneLoader>(AllGroupsReady) Step is ready: " + group.id);
    ++currentGroup_;
  }
  // False even after the last group, so the scene loads a frame after full progress was reported.
  return false;
}

void SceneLoader::UpdateProgressInfo(float value) {
  onTotalProgressUpdate.Invoke(value);
  onTotalProgressUpdateString.Invoke(platform::Format(formating, {value}));
}

platform::Routine SceneLoader::LoadWhenReady() {
  while (!AllGroupsReady()) co_await platform::EndOfFrame();
  platform::Scenes::Load(loadingSceneName);
}

}  // namespace Utility::SceneManagment
