#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace platform {

/// The machine's sound output, of which a process opens one. Null, with a warning, when there is none.
std::shared_ptr<AudioOutput> OpenSoundCard();

}  // namespace platform
