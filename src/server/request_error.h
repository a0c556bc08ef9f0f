#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// Ends a request with an HTTP error status. The reason is sent to the client, so it repeats none of its
/// input.
class RequestError : public std::runtime_error {
 public:
  static constexpr int kMalformed = 400, kNotFound = 404, kWrongMethod = 405, kTooLarge = 413, kTooMany = 429;

  RequestError(int code, const std::string& reason) : std::runtime_error(reason), status(code) {}

  int status;
};

/// Refuses the request as malformed unless `condition` holds.
inline void Require(bool condition, const char* reason) {
  if (!condition) throw RequestError(RequestError::kMalformed, reason);
}

}  // namespace server
