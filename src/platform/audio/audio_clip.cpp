/*
 * Registers the clip as an asset and names its fields for the type description.
 */
#include "platform/audio/audio_clip.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_ASSET(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Field("file", &AudioClip::file)
      .Field("seconds", &AudioClip::seconds)
      .Field("streamed", &AudioClip::streamed);
}

}  // namespace platform
