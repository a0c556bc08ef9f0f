#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/realtime/relay/relay.h"

namespace server {

/// The room relay on a UDP port, with a thread of its own for as long as this lives.
class RelayService {
 public:
  /// What the relay's thread has used so far, by its own accounting, and what it has carried.
  struct Usage {
    double userSeconds = 0;
    double kernelSeconds = 0;
    std::uint64_t datagramsSent = 0;
    std::uint64_t datagramsReceived = 0;
  };

  /// Port 0 takes any free port. Null when the address cannot be bound.
  static std::unique_ptr<RelayService> Start(const std::string& address, int port,
                                             const platform::realtime::RelayLimits& limits = {});

  int Port() const { return port_; }
  Usage Used() const;  ///< As of the relay's latest step.

 private:
  /// Written by the relay's thread after each step.
  struct Counters {
    std::atomic<double> userSeconds = 0;
    std::atomic<double> kernelSeconds = 0;
    std::atomic<std::uint64_t> datagramsSent = 0;
    std::atomic<std::uint64_t> datagramsReceived = 0;
  };

  int port_ = 0;
  std::shared_ptr<Counters> counters_ = std::make_shared<Counters>();
  std::jthread thread_;
};

}  // namespace server
