#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/http/http_transport.h"

namespace platform {

enum class HttpFault {
  None,
  Refuse,       ///< The connection fails at once.
  Stall,        ///< Nothing comes until a limit of the request runs out.
  Empty,        ///< Status 200 without a body.
  Garbage,      ///< Status 200 with bytes that mean nothing.
  Truncate,     ///< The server acts, but only half of its reply arrives.
  ErrorStatus,  ///< Status 500.
};

/// Reaches a server by calling a function, on any clock, and misbehaves on demand.
class MemoryHttp : public HttpTransport {
 public:
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  /// Without a handler every request is refused.
  MemoryHttp(const Clock& clock, Handler server) : handler(std::move(server)), clock_(clock) {}

  std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;

  // A request goes by what these hold when it starts.
  Handler handler;
  double delay = 0;       ///< Seconds until the server sees a request and answers.
  std::string delayPath;  ///< The delay holds only for the paths that contain this.
  HttpFault fault = HttpFault::None;
  std::string faultPath;  ///< The fault hits only the paths that contain this.

 private:
  const Clock& clock_;
};

}  // namespace platform
