#pragma once

#include "window/game_process.h"

namespace bench {

/// What the games that the figures start add to their environment for a display as a player's: a virtual X
/// screen of 1280x720 of the bench's own with software GL, unless one is already set, or else SDL's offscreen
/// driver, which still makes a window and a GL context. Says which once, on standard error. The bench's own
/// environment stays as it was, for the figures drawn in its process.
const GameProcess::Environment& WindowEnvironment();

}  // namespace bench
