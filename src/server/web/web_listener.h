#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/web/request_reader.h"
#include "server/web/web_service.h"

namespace server {

/// How much of the HTTP listener one client may hold, and for how long. The defaults suit a public server.
struct WebLimits {
  int connectionsPerAddress = 32;  ///< As for the relay: a household or a café behind one address.
  int connections = 2048;
  double headSeconds = 10;  ///< From the connection to the end of the request's head.
  /// The body may take this long, and longer when it is large: see `bodyBytesPerSecond`.
  double bodySeconds = 10;
  double bodyBytesPerSecond = 32 * 1024;  ///< The slowest pace at which an honest upload is waited for.
  double replySeconds = 10;               ///< A reply not taken by then is dropped with its connection.
};

/// Puts a `WebService` on a TCP port, on threads of its own, for as long as this object lives. One thread
/// reads every connection, so a slow client costs a socket and not a worker; whole requests go to workers.
class WebListener {
 public:
  /// Port 0 takes a free one. Throws when the address cannot be used.
  WebListener(WebService& service, const std::string& address, int port, const WebLimits& limits = {});
  ~WebListener();  ///< Finishes the requests under way.

  int Port() const { return port_; }

 private:
  struct Connection {
    int socket = -1;
    std::string address;
    double deadline = 0;
    RequestReader reader{WebService::kMaxRequestBytes};
  };

  void Bind(const std::string& address);
  void Read();
  void Accept(double now);
  void Receive(Connection& connection, double now);
  void Answer();
  void Close(Connection& connection, std::string_view last, double deadline);

  WebService& service_;
  WebLimits limits_;
  int listening_ = -1;
  int port_;
  int wake_[2] = {-1, -1};  ///< A pipe that ends the reading thread's wait.

  std::map<int, Connection> reading_;  ///< By socket. Only the reading thread touches it.

  std::mutex mutex_;  ///< Guards what follows.
  std::condition_variable ready_;
  std::deque<Connection> complete_;
  std::map<std::string, int> perAddress_;  ///< Open connections, until a worker or the reader closes them.
  int open_ = 0;
  bool stopping_ = false;

  std::thread reader_;
  std::vector<std::thread> workers_;
};

}  // namespace server
