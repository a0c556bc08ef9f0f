/*
 * Sets each listed clip's time and speed once, at start; later changes to blocks have no effect.
 */
#include "gameplay/character/extras/animation_switcher.h"

#include "platform/scene/types/type.h"

VELTO_COMPONENT(AnimationSwitcher);

void AnimationSwitcher::Block::Describe(platform::Type<Block>& type) {
  type.Field("controller", &Block::controller)
      .Field("animName", &Block::animName)
      .Field("time", &Block::time)
      .Field("speed", &Block::speed);
}

void AnimationSwitcher::Describe(platform::Type<AnimationSwitcher>& type) {
  type.Field("blocks", &AnimationSwitcher::blocks);
}

void AnimationSwitcher::OnStart() {
  for (const Block& block : blocks) {
    // A reference, so that the writes reach the controller's own playback and not a copy.
    platform::Animation::Playback& playback = block.controller->Clip(block.animName);
    playback.normalizedTime = block.time;
    playback.speed = block.speed;
  }
}
