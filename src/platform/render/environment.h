#pragma once

#include "platform/render/atmosphere.h"
#include "platform/scene/component.h"

namespace platform {

/// Gives a scene its sky, fog and light. One on a camera's object serves that camera alone.
class Environment : public Component {
 public:
  static void Describe(Type<Environment>& type);

  /// The newest running one that belongs to no camera, so a map's wins over the scene it is added to.
  static Environment* OfScene();

  Atmosphere atmosphere;
};

}  // namespace platform
