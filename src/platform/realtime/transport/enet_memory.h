#pragma once

#include <enet/enet.h>

namespace platform::realtime {

/// ENet's allocations, kept for reuse by each thread. A relay makes and frees a command for each member that
/// a message goes to, thousands in a step, far more than the general allocator keeps at hand for a thread.
ENetCallbacks PooledEnetMemory();

}  // namespace platform::realtime
