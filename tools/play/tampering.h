#pragma once

#include "script.h"

/// What a game that was changed to cheat or to harm the others could send to its room.
namespace play {

/// `tamper-chat forge "TEXT" | erase | flood COUNT`: the current player's game writes the room's chat
/// history as no honest game would: with every line of the others turned to TEXT and one more line of TEXT
/// in another player's name, empty, or with COUNT long lines of its own at once.
void TamperChat(const Command& command);

}  // namespace play
