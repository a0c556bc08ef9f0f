/*
 * Gates each sound effect and vibration by flags that SettingChanged fills in. The manager's own
 * source also holds the current volume and mute state, which PlaySound copies to a caller's source
 * before playing there.
 */
#include "core/audio/sound_manager.h"

#include "platform/device/device.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

VELTO_COMPONENT(SoundManager);

void SoundManager::Describe(platform::Type<SoundManager>& type) {
  // The lambda leaves a call with the clip alone, since a default argument is not part of a
  // function pointer's type.
  type.Method(
          "PlaySound", +[](const std::shared_ptr<const platform::AudioClip>& clip) { PlaySound(clip); })
      .Method("Mute", &SoundManager::Mute)
      .Method("Vibrate", &SoundManager::Vibrate);
}

SoundManager* SoundManager::Instance() { return platform::Singleton<SoundManager>(); }

void SoundManager::PlaySound(const std::shared_ptr<const platform::AudioClip>& clip,
                             platform::AudioSource* source) {
  const SoundManager* self = Instance();
  // AudioEnabled starts out false, so effects stay silent until the setting arrives.
  if (!self || !self->SMEnabled() || !self->AudioEnabled || !clip) return;
  platform::AudioSource& own = self->Source();
  if (source) {
    // A caller's source gets these values only here, so a later change of volume or mute reaches
    // it with its next sound.
    source->SetMute(own.Mute());
    source->SetVolume(own.Volume());
  }
  (source ? *source : own).PlayOneShot(*clip);
}

void SoundManager::Mute(bool mute) {
  if (Instance()) Instance()->Source().SetMute(mute);
}

void SoundManager::Vibrate() {
  if (Instance() && Instance()->vibrationEnabled) platform::Slot<platform::Device>().Vibrate();
}

void SoundManager::SettingChanged(const std::string& id, float value, bool /*force*/) {
  if (id == "AudioEnabled") {
    AudioEnabled = value > 0;
  } else if (id == "Sounds") {
    SetSMEnabled(value > 0);
  } else if (id == "SoundsVolume") {
    Source().SetVolume(value);
  } else if (id == "Vibration") {
    vibrationEnabled = value > 0;
  }
}

void SoundManager::OnStart() {
  Object().KeepAcrossScenes();
  RegisterListener();
}

platform::AudioSource& SoundManager::Source() const {
  return *platform::Ref(Object().Get<platform::AudioSource>());
}
