#pragma once

#include <memory>

#include "platform/http/http_transport.h"

namespace platform {

/// HTTP and HTTPS over real sockets. Certificates are verified, and redirects are not followed.
/// It has a folder of its own so that the server, which shares the message types, does not load libcurl.
std::unique_ptr<HttpTransport> MakeCurlHttp();

}  // namespace platform
