#pragma once

#include "core/ui/lists/section_filter_manager.h"
#include "economy/market/marketplace_main.h"
#include "platform/base/value.h"

namespace Marketplace {

/// The market screen: a tab for each market section, a tile for each product that its player may buy.
/// Every purchase started from the market, and every currency pack offered to a player who is short,
/// passes through its three hooks; the screen in use replaces them with its pop-ups.
class MarketplaceUI : public SectionFilterManager, public IMarketplaceCalbacks {
 public:
  static void Describe(platform::Type<MarketplaceUI>& type);
  /// The first active market screen of the loaded scenes that may stand for the market, kept until it is
  /// destroyed; null while there is none.
  static MarketplaceUI* Instance();

  /// Opens the market on the tab of that section, or turns the open market to it.
  static void OpenOnSection(const std::string& sectionID);

  void StartScreen() override;
  /// The active products of the section, without those hidden once their item is owned.
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;

  void RegisterListener() override { MarketplaceMain::RegisterListener(*this); }
  void PurchaseDone(const MarketItem& /*item*/) override { onRefresh.Invoke(); }
  void PurchaseFailed(const MarketItem& /*item*/) override { onRefresh.Invoke(); }

  /// Buys at once; `messageParameters` are for screens that show a pop-up first.
  virtual void TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess, MarketplaceDelegate onFailed,
                          const platform::Args& messageParameters);
  virtual void OnFailedPurchase(const MarketItem& /*info*/) {}
  virtual void OnSucceedPurchase(const MarketItem& /*info*/) {}

  /// Shows its product again on every tile that is placed with a product of its own.
  void RefreshSingleProducts();

  bool autoGenerateSections = true;
  bool markAsInstance = true;
  platform::Event<> onRefresh;  ///< On every purchase, also one that failed.
};

}  // namespace Marketplace
