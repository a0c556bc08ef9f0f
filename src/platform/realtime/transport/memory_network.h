#pragma once

#include "platform/base/clock.h"
#include "platform/realtime/transport/transport.h"

namespace platform::realtime {

/// Connections without sockets, timed by any clock: for offline rooms, and for tests that need a bad network.
/// The clock must outlive the transports; the network itself need not.
class MemoryNetwork {
 public:
  struct Conditions {
    double delay = 0;  ///< Seconds each way.
    double loss = 0;   ///< From 0 to below 1. A lost reliable packet is resent, and holds up those after it.
    bool cut = false;  ///< Nothing gets through, and nobody is told.
    double timeout = kPeerTimeoutSeconds;  ///< An end that is cut off or not polled for this long is lost.
  };

  explicit MemoryNetwork(const Clock& clock, std::uint64_t seed = 1);

  void SetConditions(const Conditions& conditions);
  std::unique_ptr<Transport> Listen();  ///< Takes the place of an earlier listener.
  /// Dials from `address`, which the listener sees as the peer's.
  Dialer MakeDialer(std::string address = "memory") const;

 private:
  struct Medium;
  class End;

  std::shared_ptr<Medium> medium_;
};

}  // namespace platform::realtime
