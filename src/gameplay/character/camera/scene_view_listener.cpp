/*
 * Polls the scene's ViewChange each frame and invokes onView when its view differs from the one
 * last handed on.
 */
#include "gameplay/character/camera/scene_view_listener.h"

#include "gameplay/character/camera/view_change.h"
#include "platform/scene/types/type.h"

namespace CharacterModule {

VELTO_COMPONENT(SceneViewListener);

void SceneViewListener::Describe(platform::Type<SceneViewListener>& type) {
  type.Field("onView", &SceneViewListener::onView);
}

void SceneViewListener::OnUpdate() {
  const ViewChange* scene = ViewChange::Instance();
  // After enabling, shown_ is empty and equals no view, so even FirstPerson is sent.
  if (!scene || shown_ == scene->LastView()) return;
  shown_ = scene->LastView();
  onView.Invoke(*shown_);
}

}  // namespace CharacterModule
