#pragma once

#include <memory>

#include "platform/http/http_message.h"

namespace platform {

/// One request under way. Destroying it cancels the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  /// Moves the exchange on without blocking; call it every frame. True once `Response` is final.
  virtual bool Poll() = 0;
  virtual float Progress() const = 0;  ///< Of the download, from 0 to 1.
  const HttpResponse& Response() const { return response_; }

 protected:
  HttpResponse response_;
};

/// The way to web servers: real sockets in the game, a function call in tests.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;
  virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
};

}  // namespace platform
