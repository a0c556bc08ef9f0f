#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/base/budget.h"
#include "platform/base/clock.h"

namespace server {

/// What one client address may add to the server's storage, each at a steady rate after a burst: enough for
/// a household of players, and too little to push out everyone else's logs or to fill the disk.
struct StorageShares {
  double logsPerHour = 30;
  double logBurst = 5;
  double newPlayersPerHour = 60;
  double newPlayerBurst = 20;
};

/// What one client address may do at a steady rate after a burst, such as upload a log or become a new
/// player. Safe to call from several threads. The empty address is a caller in the same process, which is
/// never held back.
class AddressBudgets {
 public:
  AddressBudgets(double perHour, double burst, const platform::Clock& clock)
      : perSecond_(perHour / 3600), burst_(burst), clock_(clock) {}

  /// Whether the address may do it once more now; if so, it is counted.
  bool Spend(const std::string& address);

 private:
  static constexpr std::size_t kForgetAbove = 4096;  ///< Addresses kept before the idle ones are dropped.

  double perSecond_;
  double burst_;
  const platform::Clock& clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, platform::Budget> budgets_;
};

}  // namespace server
