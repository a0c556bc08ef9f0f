/*
 * Holds the game's own offers in one storage object, whose static look-ups reach the shared lists
 * through Storage(), and turns an offer into a market item.
 */
#include "engagement/ads/native_ads_storage.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace AdvertisingSystem {

VELTO_CATALOGUE(NativeAdsStorage);

void AddInfo::Describe(platform::Type<AddInfo>& type) {
  type.Base<SectionItemBase>().Field("productInfo", &AddInfo::productInfo);
}

Marketplace::MarketItem AddInfo::GenerateProduct() const {
  // For example, "gems;0.99" gives the id "gems" and the discountInfo "0.99", while a plain "gems"
  // leaves discountInfo unset.
  const std::vector<std::string> parts = platform::Split(productInfo, ';');
  Marketplace::MarketItem product;
  product.id = parts.front();
  product.itemId = itemId;
  product._displayName = _displayName;
  product.action = action;
  product.costType = Marketplace::CostType::real;
  if (parts.size() > 1) product.discountInfo = parts[1];
  return product;
}

void NativeAdsStorage::Describe(platform::Type<NativeAdsStorage>& type) {
  type.Field("adGroups", &NativeAdsStorage::adGroups).Field("ads", &NativeAdsStorage::ads);
}

NativeAdsStorage& NativeAdsStorage::Storage() { return RequireStorage<NativeAdsStorage>(); }

// The pointer leads into `ads` itself, so it holds only until that vector is sorted or changed.
// With duplicate ids the first one wins; no match gives null.
const AddInfo* NativeAdsStorage::GetAd(const std::string& id) {
  const auto found = std::ranges::find(Ads(), id, &AddInfo::id);
  return found == Ads().end() ? nullptr : &*found;
}

std::vector<std::string> NativeAdsStorage::KitsListing(const std::string& itemId) {
  std::vector<std::string> kits;
  for (const AddInfo& offer : Ads()) {
    // A kit that names the item twice is still added once.
    if (offer.typeInfo() == SectionItemType::kit && std::ranges::count(offer.belongedSection(), itemId) > 0)
      kits.push_back(offer.itemId);
  }
  return kits;
}

}  // namespace AdvertisingSystem
