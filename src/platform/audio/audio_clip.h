#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

/// A sound as a resource, such as "effects/jump". Only an `AudioOutput` ever reads the samples.
struct AudioClip {
  static void Describe(Type<AudioClip>& type);

  std::string file;  ///< A WAV file, relative to an asset root.
  double seconds = 0;
  bool streamed = false;  ///< Read while it plays. One such clip plays at a time.
};

}  // namespace platform
