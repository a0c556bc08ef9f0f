#pragma once

#include "platform/render/mesh_renderer.h"

namespace Gameplay {

/// A billboard: turns its object to face the active camera.
class CurrentCameraViewObject : public platform::Component {
 public:
  static void Describe(platform::Type<CurrentCameraViewObject>& type);
  void OnLateUpdate() override;

  platform::Ref<platform::MeshRenderer>
      baseTarget;  ///< When set, the object only turns while this is in view.
};

}  // namespace Gameplay
