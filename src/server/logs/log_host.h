#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "platform/base/clock.h"
#include "platform/http/http_message.h"

namespace server {

/// Keeps the latest device logs that players upload. It names the files itself, whatever the upload says.
class LogHost {
 public:
  static constexpr std::size_t kMaxBytes = 2 << 20;
  static constexpr std::size_t kMaxFiles = 50;

  LogHost(std::string folder, const platform::Clock& clock) : folder_(std::move(folder)), clock_(clock) {}

  /// Stores the form field "file". Throws when it is missing, too large or cannot be written.
  void Receive(const platform::HttpRequest& request);

 private:
  std::string folder_;
  const platform::Clock& clock_;
  std::mutex writing_;
  int received_ = 0;
};

}  // namespace server
