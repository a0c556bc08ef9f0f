#pragma once

#include <memory>

#include "platform/http/http_transport.h"

namespace platform {

/// HTTP and HTTPS over real sockets. Certificates are verified, and redirects are not followed.
/// HTTPS is spoken by a library of the game's own, which needs many others beside it: it is loaded on a
/// thread of its own at the first such request, which goes out once it is in.
std::unique_ptr<HttpTransport> MakeWebHttp();

/// The loaded library's way to make a transport, and its name there.
using HttpMaker = HttpTransport* (*)();
inline constexpr const char* kSecureHttp = "velto_secure_http";

}  // namespace platform
