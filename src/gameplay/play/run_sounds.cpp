#include "gameplay/play/run_sounds.h"

#include "gameplay/character/movement/character_manager.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(RunSounds);

void RunSounds::Describe(platform::Type<RunSounds>& type) {
  type.Field("jump", &RunSounds::jump)
      .Field("landing", &RunSounds::landing)
      .Field("airSeconds", &RunSounds::airSeconds);
}

void RunSounds::OnLateUpdate() {
  auto* body = Object().Get<CharacterModule::CharacterManager>();
  if (!body) return;
  const bool grounded = body->IsGrounded();
  if (grounded_ && !grounded && body->velocity.y > 0 && jump) jump->PlayRandom();
  if (!grounded_ && grounded && inAir_ >= airSeconds && landing) landing->PlayRandom();
  inAir_ = grounded ? 0 : inAir_ + platform::Time::Delta();
  grounded_ = grounded;
}

}  // namespace Gameplay
