#pragma once

#include <string>

#include "platform/realtime/transport/transport.h"

namespace MultiplierSystem {

/// What a player reads when the room connection ends: what happened, and what to do about it.
std::string ConnectionProblem(platform::realtime::DisconnectCause cause);

}  // namespace MultiplierSystem
