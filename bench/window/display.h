#pragma once

namespace bench {

/// Gives the games that the figures start a display as a player's: a virtual X screen of 1280x720 of its
/// own with software GL, unless one is already set, or else SDL's offscreen driver, which still makes a
/// window and a GL context. Says which once, on standard error. Children inherit it through the environment.
void PrepareDisplay();

}  // namespace bench
