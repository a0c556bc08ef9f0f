#pragma once

#include <sys/types.h>

#include <string>

namespace support {

/// A real velto-server on a loopback port (0: a free one). It answers once this is made, and stops when this
/// goes.
class ServerProcess {
 public:
  /// `connectionsPerAddress` above 0 raises that share of the server, for a load from this one machine.
  explicit ServerProcess(const std::string& dataFolder, int port = 0, int connectionsPerAddress = 0);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Kill();  ///< Without a chance to tidy up.

  pid_t Id() const { return id_; }
  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  bool Start(const std::string& dataFolder, int port,
             int connectionsPerAddress);  ///< False when it did not come up.
  void Stop(int signal);

  pid_t id_ = 0;
  int port_ = 0;
};

}  // namespace support
