/*
 * Picks a random clip from its list and hands it to SoundManager, which decides whether and on
 * which source it sounds.
 */
#include "core/audio/sound_item.h"

#include "core/audio/sound_manager.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(SoundItem);

void SoundItem::Describe(platform::Type<SoundItem>& type) {
  // Mute is bound to the manager's static method, so it acts on the shared source, not on this
  // item's.
  type.Field("audioSource", &SoundItem::audioSource)
      .Field("clips", &SoundItem::clips)
      .Field("playOnAwake", &SoundItem::playOnAwake)
      .Method("PlayRandom", &SoundItem::PlayRandom)
      .Method("PlayAudio", &SoundItem::PlayAudio)
      .Method("Mute", &SoundManager::Mute);
}

void SoundItem::PlayRandom() {
  if (!clips.empty()) PlayAudio(platform::Random().Pick(clips));
}

void SoundItem::PlayAudio(const std::shared_ptr<const platform::AudioClip>& clip) {
  if (Object().ActiveInHierarchy()) SoundManager::PlaySound(clip, audioSource);
}

void SoundItem::OnStart() {
  if (playOnAwake) PlayRandom();
}
