#pragma once

#include <cstdint>
#include <map>

#include "core/save/store/save_container.h"
#include "economy/currency/currency_storage.h"

namespace Marketplace {

/// The player's balances. They live in the save document and are held to the limits of their currency.
class CurrencyMain {
 public:
  /// The running copies of the configuration, whose growth timers count.
  static std::map<CostType, CurrencyInfo>& CurrenciesInfos();
  /// Every read takes dirty balances from the save again.
  static const std::map<CostType, Currency>& Currencies();

  static int GetCurrency(CostType type);
  /// Whether adding `value` keeps the balance within its limits.
  static bool CheckUpdate(CostType type, std::int64_t value);
  /// Sums are made in 64 bits and then held to the limits.
  static void UpdateCurrency(CostType type, CurrencyUpdateType updateType, std::int64_t value,
                             Utility::SavePriority savePriority);
  /// Every refill catches up again before its next step. Nothing is loaded for it.
  static void RefreshGrowth(bool afterPause);
  /// With true, every balance is read again before it is next used.
  static void SetDirty(bool value);
};

}  // namespace Marketplace
