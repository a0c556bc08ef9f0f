#pragma once

#include <memory>
#include <string>
#include <thread>

namespace server {

/// The room relay on a UDP port, with a thread of its own for as long as this lives.
class RelayService {
 public:
  /// Port 0 takes any free port. Null when the address cannot be bound.
  static std::unique_ptr<RelayService> Start(const std::string& address, int port);

  int Port() const { return port_; }

 private:
  int port_ = 0;
  std::jthread thread_;
};

}  // namespace server
