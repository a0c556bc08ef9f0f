#pragma once

#include "core/audio/sound_item.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Gameplay {

/// The sounds of the local player's body: a jump when it leaves the ground going up, a landing when it comes
/// down again after a while in the air.
class RunSounds : public platform::Component {
 public:
  static void Describe(platform::Type<RunSounds>& type);
  void OnLateUpdate() override;

  platform::Ref<SoundItem> jump;
  platform::Ref<SoundItem> landing;
  float airSeconds = 0.25f;     ///< Shorter times in the air, such as over a seam, land without a sound.
  platform::Event<> onJump;     ///< With the jump's sound, for what else shows a jump.
  platform::Event<> onLanding;  ///< With the landing's.

 private:
  bool grounded_ = true;
  float inAir_ = 0;
};

}  // namespace Gameplay
