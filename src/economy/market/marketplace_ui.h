#pragma once

#include "core/ui/lists/section_filter_manager.h"
#include "economy/market/marketplace_main.h"
#include "platform/base/value.h"

namespace Marketplace {

/// The market screen. Every purchase started from the market, and every currency pack offered to a player
/// who is short, passes through its three hooks; the screen in use replaces them with its pop-ups.
class MarketplaceUI : public SectionFilterManager {
 public:
  static void Describe(platform::Type<MarketplaceUI>& type);
  /// The first active market screen of the loaded scenes that may stand for the market, kept until it is
  /// destroyed; null while there is none.
  static MarketplaceUI* Instance();

  /// Buys at once; `messageParameters` are for screens that show a pop-up first.
  virtual void TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed,
                          const platform::Args& messageParameters);
  virtual void OnFailedPurchase(const MarketItem& /*info*/) {}
  virtual void OnSucceedPurchase(const MarketItem& /*info*/) {}

  bool markAsInstance = true;
};

}  // namespace Marketplace
