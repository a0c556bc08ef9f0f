#pragma once

#include <memory>

#include "platform/http/http_transport.h"

namespace platform {

/// HTTP and HTTPS over real sockets. Certificates are verified, and redirects are not followed.
/// The library that speaks it is loaded on a thread of its own as soon as the first transport is made, so
/// that a start does not wait for it; a request made before it is in waits for it.
std::unique_ptr<HttpTransport> MakeWebHttp();

/// The name of the function through which the loaded library makes a transport.
inline constexpr const char* kWebHttpMaker = "velto_web_http";
using WebHttpMaker = HttpTransport* (*)();

}  // namespace platform
