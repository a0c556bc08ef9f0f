#pragma once

#include "platform/animation/animation.h"

/// Gives clips their starting times and speeds, so that copies of one model do not move in step.
class AnimationSwitcher : public platform::Component {
 public:
  struct Block {
    static void Describe(platform::Type<Block>& type);

    platform::Ref<platform::Animation> controller;
    std::string animName;
    float time = 0;  ///< As a share of the clip's length.
    float speed = 1;
  };

  static void Describe(platform::Type<AnimationSwitcher>& type);
  void OnStart() override;

  std::vector<Block> blocks;
};
