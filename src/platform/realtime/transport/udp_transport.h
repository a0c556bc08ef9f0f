#pragma once

#include "platform/realtime/transport/transport.h"

namespace platform::realtime {

/// The server's end of real connections, which can sleep until there is something to do. Once `Poll` has
/// found nothing more, it looks again only after a `Flush`, since each look costs a walk over every peer.
class UdpListener : public Transport {
 public:
  virtual int Port() const = 0;
  virtual void Wait(double seconds) = 0;  ///< Returns early when a datagram arrives.
  /// Datagrams so far, each way, so that the cost of one can be told.
  virtual std::uint64_t DatagramsSent() const = 0;
  virtual std::uint64_t DatagramsReceived() const = 0;
};

/// Port 0 takes any free port. Null when the address cannot be bound.
std::unique_ptr<UdpListener> ListenUdp(const std::string& address, int port);
/// Dials from `from` when given, which lets one machine stand for several addresses on loopback.
Dialer UdpDialer(std::string host, int port, std::string from = {});

}  // namespace platform::realtime
