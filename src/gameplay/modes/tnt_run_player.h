#pragma once

#include <vector>

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class CharacterController;
}

namespace Gameplay {

class TNTRunBlock;

/// On a character: sets off the floor blocks that it stands on, and tells whether it stands on one.
class TNTRunPlayer : public platform::Component {
 public:
  static void Describe(platform::Type<TNTRunPlayer>& type);

  void OnUpdate() override;

  /// How far around the feet a block counts: the capsule's, or nothing without one.
  float Radius() const;
  bool IsOnFloor(TNTRunBlock* block) const;
  bool IsGroudnedCheck();
  void CheckBlocks();
  /// Forgets the last block, and tells the standing state anew once there is one.
  void Refresh();

  platform::Ref<platform::SceneObject> bodyBottom;  ///< The point of the feet; the object itself without one.
  platform::Ref<platform::CharacterController> controller;
  Helpers::BoolEventGroup onIsGroundedChange;

 private:
  platform::Ref<TNTRunBlock> lastBlock;
  std::vector<TNTRunBlock*> tempBlocks;
  bool isGroudnedLast = false;
  bool isGroudnedDirty = true;
};

}  // namespace Gameplay
