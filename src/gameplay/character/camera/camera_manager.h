#pragma once

#include <map>
#include <vector>

#include "gameplay/character/camera/view_type.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace CharacterModule {

class BasicCamera;

/// A character's cameras, one for each view, and which of them the look input turns.
class CameraManager : public platform::Component {
 public:
  using CameraMap = std::map<ViewType, platform::Ref<BasicCamera>>;

  static void Describe(platform::Type<CameraManager>& type);

  /// A supported view that has no camera yet is searched for again: in `_cameras`, then in the scenes.
  const CameraMap& Cameras();
  BasicCamera* SelectedCamera();
  void SelectCamera(ViewType view);
  void RotateCamera(platform::Vec3 direction);
  void SetCameraTarget(platform::SceneObject* target);

  std::vector<ViewType> supportedCameraTypes;
  std::vector<platform::Ref<BasicCamera>> _cameras;
  ViewType selectedCamera = ViewType::FirstPerson;

 private:
  BasicCamera* FindCamera(ViewType view) const;

  CameraMap camerasDict_;
};

}  // namespace CharacterModule
