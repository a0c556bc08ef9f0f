#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/http/http_message.h"

namespace server {

/// The body of a backend request. Whatever is missing, too long or of the wrong kind throws `RequestError`.
class ApiRequest {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;

  /// `address` is the client's; see `WebService::Handle`.
  ApiRequest(const platform::HttpRequest& request, std::string address);

  const std::string& Address() const { return address_; }

  const std::string& Text(std::string_view field, std::size_t maxBytes = kMaxBytes) const;
  platform::Json Record(std::string_view field) const;  ///< A text field that holds a JSON object.

  // Ids are secrets that stand for their owner, so only their hashes leave this class.
  std::string Identity() const;  ///< Of the account when signed in, else of the device.
  std::string DeviceIdentity() const;

 private:
  std::string Hashed(std::string_view field) const;

  platform::Json body_;
  std::string address_;
};

}  // namespace server
