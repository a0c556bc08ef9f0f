#pragma once

#include <time.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/realtime/relay/relay.h"

namespace server {

/// The room relay on a UDP port, with a thread of its own for as long as this lives.
class RelayService {
 public:
  /// Port 0 takes any free port. Null when the address cannot be bound.
  static std::unique_ptr<RelayService> Start(const std::string& address, int port,
                                             const platform::realtime::RelayLimits& limits = {});

  int Port() const { return port_; }
  double CpuSeconds() const;  ///< What the relay's thread has used of a core so far.

 private:
  int port_ = 0;
  std::jthread thread_;
  clockid_t cpuClock_ = CLOCK_THREAD_CPUTIME_ID;
};

}  // namespace server
