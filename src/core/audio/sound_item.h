#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_source.h"

/// The sound of a control or a thing on the map. Silent while its object is inactive.
class SoundItem : public platform::Component {
 public:
  static void Describe(platform::Type<SoundItem>& type);

  void PlayRandom();
  void PlayAudio(const std::shared_ptr<const platform::AudioClip>& clip);

  void OnStart() override;

  platform::Ref<platform::AudioSource> audioSource;  ///< Optional.
  std::vector<std::shared_ptr<const platform::AudioClip>> clips;
  bool playOnAwake = false;
};
