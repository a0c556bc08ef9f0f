#pragma once

#include <string>
#include <vector>

#include "economy/market/market_item.h"

namespace AdvertisingSystem {

/// An own offer: the game advertising one of its own products in an ad's place.
class AddInfo : public SectionItemBase {
 public:
  static void Describe(platform::Type<AddInfo>& type);
  /// Made afresh each time. The game takes no real money, so it cannot be bought.
  Marketplace::MarketItem GenerateProduct() const;

  std::string productInfo;  ///< The product's id, then perhaps ";" and its discounted price.
};

/// The own offers. It takes nothing from the server.
class NativeAdsStorage : public SortedScriptable {
 public:
  static void Describe(platform::Type<NativeAdsStorage>& type);
  static NativeAdsStorage& Storage();
  static const std::vector<AddInfo>& AdGroups() { return Storage().adGroups; }
  static const std::vector<AddInfo>& Ads() { return Storage().ads; }
  static const AddInfo* GetAd(const std::string& id);
  /// The catalogue ids of the kits on offer that list `itemId` among their sections.
  static std::vector<std::string> KitsListing(const std::string& itemId);

  void Sort() override { SortItems(ads); }

  std::vector<AddInfo> adGroups;  ///< Each names a section, and the item whose ownership ends the group.
  std::vector<AddInfo> ads;
};

}  // namespace AdvertisingSystem
