/*
 * Picks parts out of requests and words failed replies; the views returned point into the request
 * and last no longer than it.
 */
#include "platform/http/http_message.h"

#include <algorithm>

#include "platform/base/text.h"

namespace platform {

std::string_view HttpRequest::Path() const {
  std::string_view path = std::string_view(url).substr(0, url.find('?'));
  if (const std::size_t scheme = path.find("://"); scheme != path.npos && path[0] != '/') {
    path.remove_prefix(std::min(path.find('/', scheme + 3), path.size()));
  }
  return path;
}

std::string_view HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (ToLower(key) == ToLower(name)) return value;
  }
  return {};
}

std::string HttpResponse::ErrorText() const {
  return Ok() || !networkError.empty() ? networkError : "HTTP status " + std::to_string(status);
}

}  // namespace platform
