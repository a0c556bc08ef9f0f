#pragma once

#include <vector>

#include "economy/market/market_item.h"

namespace Marketplace {

/// The market's products. The server's copy can change prices, discounts, names, order and actions of the
/// products that this one has, but cannot add any.
class MarketplaceItems : public SortedScriptable {
 public:
  static void Describe(platform::Type<MarketplaceItems>& type);
  static MarketplaceItems& Storage();  ///< Sorted on first use, after the server's copy was merged.
  static const std::vector<MarketItem>& Items() { return Storage().marketItems; }

  static const MarketItem* GetBaseProduct(const std::string& id);
  static const MarketItem* GetByItemId(const std::string& id);
  /// Nothing is sold for real money: what the market sells in place of such an offer, the item's own active
  /// product when it is not priced in real money too. None for any other product.
  static const MarketItem* SoldInstead(const MarketItem& offer);
  /// With `recursive`, also an offer among the products' variations, which is then what is given.
  static const MarketItem* GetProduct(const std::string& id, bool recursive);

  Pointer CompareLocalAndRemoteData(const Pointer& remote) override;
  void Sort() override { SortItems(marketItems); }

  std::vector<MarketItem> marketItems;
};

}  // namespace Marketplace
