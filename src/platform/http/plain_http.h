#pragma once

#include <memory>

#include "platform/http/http_transport.h"

namespace platform {

/// HTTP/1.1 without encryption, each request on a connection and a thread of its own. Anything but an
/// http:// address fails as an unsupported protocol.
std::unique_ptr<HttpTransport> MakePlainHttp();

}  // namespace platform
