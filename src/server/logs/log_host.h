#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include "platform/base/clock.h"
#include "platform/http/http_message.h"
#include "server/address_budgets.h"

namespace server {

/// Keeps the latest device logs that players upload. It names the files itself, whatever the upload says.
class LogHost {
 public:
  static constexpr std::size_t kMaxBytes = 2 << 20;
  static constexpr std::size_t kMaxFiles = 50;

  LogHost(std::string folder, const platform::Clock& clock, const StorageShares& shares = {})
      : folder_(std::move(folder)), clock_(clock), uploads_(shares.logsPerHour, shares.logBurst, clock) {}

  /// Stores the form field "file". Throws when it is missing, too large, beyond the address's share or cannot
  /// be written. `address` is the client's; see `WebService::Handle`.
  void Receive(const platform::HttpRequest& request, const std::string& address = {});

 private:
  std::string folder_;
  const platform::Clock& clock_;
  AddressBudgets uploads_;
  std::mutex writing_;
  int received_ = 0;
};

}  // namespace server
