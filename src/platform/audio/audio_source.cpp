/*
 * Keeps a list of sounds, each with the game time at which it ends and, if there is an output, the
 * playback that makes it heard. Whether something is playing is judged by those times alone.
 * Changes of volume or mute reach the sounds already started as well as later ones.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip)
      .Property("volume", &AudioSource::SetVolume)
      .Property("mute", &AudioSource::SetMute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  Stop();
  if (clip) PlayOneShot(*clip);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
  if (!Running()) return;
  // Ended sounds stay listed until another starts or Stop clears them, which is why IsPlaying
  // compares times.
  std::erase_if(sounds_, [](const Sound& sound) { return sound.endTime <= Time::Now(); });
  AudioOutput* output = Service<AudioOutput>().get();
  sounds_.push_back({Time::Now() + shot.seconds, output ? output->Play(shot, HeardVolume()) : nullptr});
}

bool AudioSource::IsPlaying() const {
  return std::any_of(sounds_.begin(), sounds_.end(),
                     [](const Sound& sound) { return sound.endTime > Time::Now(); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  for (const Sound& sound : sounds_) {
    if (sound.playback) sound.playback->SetVolume(HeardVolume());
  }
}

}  // namespace platform
