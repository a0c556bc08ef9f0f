#pragma once

#include <optional>

#include "platform/input/input.h"

union SDL_Event;

namespace platform {

/// What a desktop event means to the current app's input, if anything.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 pixelsPerPoint);

}  // namespace platform
