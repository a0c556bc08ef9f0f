/*
 * Starts its work when first asked for progress, then returns whatever value SetProgress last
 * stored.
 */
#include "core/app/scene_loading_step.h"

#include <utility>

#include "platform/scene/types/type.h"

namespace Utility::SceneManagment {

VELTO_COMPONENT(SceneLoadingStep);

void SceneLoadingStep::Describe(platform::Type<SceneLoadingStep>& type) {
  type.Field("onInitialize", &SceneLoadingStep::onInitialize)
      .Method("SetProgress", &SceneLoadingStep::SetProgress);
}

void SceneLoadingStep::Initialize() {
  // The flag is set before the event runs, so a handler that asks for progress cannot start the
  // work twice.
  if (!std::exchange(initialized_, true)) onInitialize.Invoke();
}

float SceneLoadingStep::Progress() {
  Initialize();
  return progress_;
}

}  // namespace Utility::SceneManagment
