/*
 * Compares the body's ground state with that of the previous late update and plays a sound at the
 * change.
 */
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
      .Field("airSeconds", &RunSounds::airSeconds)
      .Field("onJump", &RunSounds::onJump)
      .Field("onLanding", &RunSounds::onLanding);
}

void RunSounds::OnLateUpdate() {
  auto* body = Object().Get<CharacterModule::CharacterManager>();
  if (!body) return;
  const bool grounded = body->IsGrounded();
  // Walking off an edge also leaves the ground, but without upward speed, so it makes no jump
  // sound.
  if (grounded_ && !grounded && body->velocity.y > 0) {
    if (jump) jump->PlayRandom();
    onJump.Invoke();
  }
  if (!grounded_ && grounded && inAir_ >= airSeconds) {
    if (landing) landing->PlayRandom();
    onLanding.Invoke();
  }
  // Updated after the landing check, which needs the finished air time. With 0.1-second frames and
  // `airSeconds` at 0.25, three frames in the air sound on landing and two do not.
  inAir_ = grounded ? 0 : inAir_ + platform::Time::Delta();
  grounded_ = grounded;
}

}  // namespace Gameplay
