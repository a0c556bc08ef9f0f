/*
 * Each frame, in a scene with blocks, settles whether the character still stands on its last
 * block, then asks the manager for the blocks underneath and activates those it stands on.
 * lastBlock outlives the search, so a jump or the block's destruction is noticed even when nothing
 * is found below.
 */
#include "gameplay/modes/tnt_run_player.h"

#include <algorithm>

#include "gameplay/modes/tnt_run_block.h"
#include "gameplay/modes/tnt_run_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(TNTRunPlayer);

void TNTRunPlayer::Describe(platform::Type<TNTRunPlayer>& type) {
  type.Field("bodyBottom", &TNTRunPlayer::bodyBottom)
      .Field("controller", &TNTRunPlayer::controller)
      .Field("onIsGroundedChange", &TNTRunPlayer::onIsGroundedChange)
      .Method("Refresh", &TNTRunPlayer::Refresh);
}

void TNTRunPlayer::OnUpdate() {
  if (!TNTRunManager::IsAvailable()) return;
  IsGroudnedCheck();
  CheckBlocks();
}

float TNTRunPlayer::Radius() const {
  if (!controller) return 0;
  const platform::Vec3 scale = Object().LocalScale();
  return controller->radius * std::max(scale.x, scale.z);
}

bool TNTRunPlayer::IsOnFloor(TNTRunBlock* block) const {
  if (!block) return false;
  const platform::SceneObject& feet = bodyBottom ? *bodyBottom : Object();
  // Tests height alone; the position on the ground plane was already matched by GetBlocksFor.
  return feet.Position().y <= block->Border().Top();
}

bool TNTRunPlayer::IsGroudnedCheck() {
  if (!lastBlock) return isGroudnedLast;
  const bool standing = !lastBlock->Destroyed() && IsOnFloor(lastBlock.Get());
  // The dirty flag forces one call after Refresh even when the state is unchanged.
  if (standing != isGroudnedLast || isGroudnedDirty) {
    isGroudnedLast = standing;
    onIsGroundedChange.Invoke(standing);
    isGroudnedDirty = false;
  }
  return isGroudnedLast;
}

void TNTRunPlayer::CheckBlocks() {
  TNTRunManager* manager = TNTRunManager::Instance();
  if (!manager) return;
  // Copied, because the manager refills its own list on the next query by any player.
  tempBlocks = manager->GetBlocksFor(*this);
  for (TNTRunBlock* block : tempBlocks) {
    lastBlock = block;
    if (IsGroudnedCheck()) block->TryActivateFor(Object());
  }
}

void TNTRunPlayer::Refresh() {
  tempBlocks.clear();
  lastBlock = nullptr;
  isGroudnedDirty = true;
}

}  // namespace Gameplay
