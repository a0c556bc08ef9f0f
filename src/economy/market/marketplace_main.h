#pragma once

#include <functional>
#include <optional>
#include <string>

#include "economy/market/market_item.h"

namespace Marketplace {

/// Hears every purchase that succeeded. A purchase reaches the player only through these.
class IMarketplaceCalbacks {
 public:
  virtual ~IMarketplaceCalbacks() = default;
  virtual void RegisterListener() = 0;
  virtual void PurchaseDone(const MarketItem& item) = 0;
  virtual void PurchaseFailed(const MarketItem& item) = 0;
  virtual bool CheckNull() const { return false; }
};

using MarketplaceDelegate = std::function<void(const MarketItem&)>;

/// Every purchase passes here: it is paid by its cost type, then its own callbacks and every listener hear
/// of it. The coordinator grants nothing itself. It also keeps when products with a cooldown were last
/// bought.
class MarketplaceMain {
 public:
  /// The outcome arrives a little later through the callbacks, which belong to this purchase alone.
  static void TryBuyItem(std::optional<MarketItem> temp, MarketplaceDelegate onSuccess,
                         MarketplaceDelegate onFailed);
  static void RegisterListener(IMarketplaceCalbacks& listener);

  static void PurchaseDone(const MarketItem& proudct, const MarketplaceDelegate& onSuccess);
  static void PurchaseFailed(const MarketItem& proudct, const std::string& reason,
                             const MarketplaceDelegate& onFailed);
  /// Whether buying it now would give the player something: not when the one item it gives is owned, its
  /// time-limited copy runs, or the currency that it adds is full.
  static bool WouldGrant(const MarketItem& product);
  /// It gives a time-limited copy of its item, whose id has the suffix of such copies.
  static bool GrantsTimedCopy(const MarketItem& product);
  /// Whether a purchase of it could succeed now: it is on sale, out of its cooldown, takes no real money
  /// and would give something.
  static bool CanBeBoughtNow(const MarketItem& product);
  /// Takes the price, when the balance covers it.
  static bool TrySpendCurrency(const MarketItem& item);

  /// The currency pack to offer to a player who cannot afford `neededItem`, among those that can be bought
  /// now, or none.
  static const MarketItem* GenerateSuitableProduct(const MarketItem& neededItem);
  static const MarketItem* GenerateSuitableProduct(int needValue, CostType costType);

  static void Logging(const std::string& action, const std::string& info, const std::string& moreInfo,
                      const std::string& header);

  /// Zero for a product that was never bought; negative once its cooldown has passed.
  static Helpers::TimeSpan ProductTimeToActivation(const MarketItem& product);
  static void TryActivateProduct(const MarketItem& product);
  /// The dates are read from the save again before they are next used.
  static void ForgetActivations();
};

}  // namespace Marketplace
