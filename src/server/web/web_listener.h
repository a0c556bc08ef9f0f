#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/web/web_service.h"

namespace httplib {
class Server;
}

namespace server {

/// Puts a `WebService` on a TCP port, on threads of its own, for as long as this object lives.
class WebListener {
 public:
  /// Port 0 takes a free one. Throws when the address cannot be used.
  WebListener(WebService& service, const std::string& address, int port);
  ~WebListener();  ///< Finishes the requests under way.

  int Port() const { return port_; }

 private:
  void Bind(const std::string& address);

  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread thread_;
};

}  // namespace server
