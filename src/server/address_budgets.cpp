/*
 * Charges one use to an address's budget, which is created on first use, and sweeps out idle
 * budgets once more than 4096 are held.
 */
#include "server/address_budgets.h"

namespace server {

bool AddressBudgets::Spend(const std::string& address) {
  if (address.empty()) return true;
  const double now = clock_.Seconds();
  const std::scoped_lock lock(mutex_);
  if (budgets_.size() > kForgetAbove) {
    std::erase_if(budgets_, [now](const auto& entry) { return entry.second.Idle(now); });
  }
  return budgets_.try_emplace(address, perSecond_, burst_).first->second.Spend(1, now);
}

}  // namespace server
