/*
 * Gives a watcher what it needs from the watched player: the view component, looked up on this
 * object and then remembered, and a temporary object for a camera to aim at.
 */
#include "gameplay/play/spectator_target.h"

#include "gameplay/character/camera/view_change.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(SpectatorTarget);

void SpectatorTarget::Describe(platform::Type<SpectatorTarget>& type) {
  type.Field("lookPointPosition", &SpectatorTarget::lookPointPosition)
      .Field("onSelectedChange", &SpectatorTarget::onSelectedChange);
}

CharacterModule::ViewChange* SpectatorTarget::ViewManager() {
  if (!_viewManager) _viewManager = Object().Get<CharacterModule::ViewChange>();
  return _viewManager.Get();
}

// The starting position is taken only when the point is made. A point already doomed counts as
// missing, so a caller is not handed one that is about to go.
platform::SceneObject& SpectatorTarget::LookPoint() {
  if (!_lookPoint || _lookPoint->Doomed()) {
    platform::SceneObject& point = platform::SceneObject::Create("spectate_look_point(temp)", &Object());
    point.SetPosition(lookPointPosition ? lookPointPosition->Position() : Object().Position());
    _lookPoint = &point;
  }
  return *_lookPoint;
}

void SpectatorTarget::DropLookPoint() {
  if (_lookPoint) _lookPoint->Destroy();
  _lookPoint = nullptr;
}

}  // namespace Gameplay
