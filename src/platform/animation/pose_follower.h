#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Makes a separate copy of a skeleton, such as a garment's, move with the nearest `Animator` above it:
/// the objects below this one take the local places of their namesakes. Without one they stay as written.
class PoseFollower : public Component {
 public:
  static void Describe(Type<PoseFollower>&) {}
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Pair(const SceneObject& own, const SceneObject& leading);

  std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> ownAndLeading_;
};

}  // namespace platform
