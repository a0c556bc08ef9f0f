/*
 * Keeps one camera for each supported view and passes look input and targets on to them. Each
 * public operation goes through Cameras(), which fills gaps in the cache first, so a camera that
 * appears later is picked up at the next call. Input reaches only the selected camera, while a new
 * target goes to all the cached ones.
 */
#include "gameplay/character/camera/camera_manager.h"

#include "gameplay/character/camera/basic_camera.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CharacterModule {

VELTO_COMPONENT(CameraManager);

void CameraManager::Describe(platform::Type<CameraManager>& type) {
  type.Field("supportedCameraTypes", &CameraManager::supportedCameraTypes)
      .Field("_cameras", &CameraManager::_cameras)
      .Field("selectedCamera", &CameraManager::selectedCamera)
      .Method("SelectCamera", &CameraManager::SelectCamera)
      .Method(
          "SelectCamera",
          +[](CameraManager& self, int view) { self.SelectCamera(static_cast<ViewType>(view)); })
      .Method("SetCameraTarget", &CameraManager::SetCameraTarget);
}

const CameraManager::CameraMap& CameraManager::Cameras() {
  for (const ViewType view : supportedCameraTypes) {
    if (camerasDict_.contains(view)) continue;
    if (BasicCamera* camera = FindCamera(view)) camerasDict_[view] = camera;
  }
  return camerasDict_;
}

// Cameras listed in `_cameras` win over others found in the scenes, and the first match is taken.
BasicCamera* CameraManager::FindCamera(ViewType view) const {
  for (BasicCamera* camera : _cameras) {
    if (camera && camera->viewType == view) return camera;
  }
  for (BasicCamera* camera : platform::FindAll<BasicCamera>()) {
    if (camera->viewType == view) return camera;
  }
  return nullptr;
}

BasicCamera* CameraManager::SelectedCamera() {
  const CameraMap& cameras = Cameras();
  const auto found = cameras.find(selectedCamera);
  return found == cameras.end() ? nullptr : found->second.Get();
}

// Every cached camera gets its activate or deactivate event, even when `view` was already
// selected. A view without a camera deactivates them all, and RotateCamera then does nothing.
void CameraManager::SelectCamera(ViewType view) {
  selectedCamera = view;
  for (const auto& [key, camera] : Cameras()) {
    if (camera) camera->SetActivated(key == view);
  }
}

void CameraManager::RotateCamera(platform::Vec3 direction) {
  if (BasicCamera* camera = SelectedCamera()) camera->RotateCamera(direction);
}

void CameraManager::SetCameraTarget(platform::SceneObject* target) {
  for (const auto& [key, camera] : Cameras()) {
    if (camera) camera->SetTarget(target);
  }
}

}  // namespace CharacterModule
