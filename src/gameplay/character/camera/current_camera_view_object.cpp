/*
 * Each late update, turns the object toward the active camera's position; with no active camera,
 * its rotation is left alone.
 */
#include "gameplay/character/camera/current_camera_view_object.h"

#include "gameplay/character/camera/basic_camera.h"
#include "platform/render/camera.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(CurrentCameraViewObject);

void CurrentCameraViewObject::Describe(platform::Type<CurrentCameraViewObject>& type) {
  type.Field("baseTarget", &CurrentCameraViewObject::baseTarget).Order(10);
}

void CurrentCameraViewObject::OnLateUpdate() {
  const CharacterModule::BasicCamera* active = CharacterModule::BasicCamera::ActiveCamera();
  if (!active) return;
  const platform::Camera* lens = active->MCamera();
  // The view test needs both a renderer and a lens; with either missing, the object turns
  // regardless.
  if (baseTarget && lens && !lens->Sees(baseTarget->WorldBounds())) return;
  Object().LookAt(active->Object().Position());
}

}  // namespace Gameplay
