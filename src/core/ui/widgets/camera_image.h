#pragma once

#include "platform/render/camera.h"
#include "platform/ui/image.h"

/// Shows in its image what a camera that draws into a texture sees: a 3D preview inside a screen.
class CameraImage : public platform::Component {
 public:
  static void Describe(platform::Type<CameraImage>& type);
  void OnLateUpdate() override;

  platform::Ref<platform::Camera> camera;
};
