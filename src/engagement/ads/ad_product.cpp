#include "engagement/ads/ad_product.h"

#include <algorithm>

#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_items.h"
#include "engagement/ads/native_ads_storage.h"
#include "platform/scene/types/type.h"

namespace AdvertisingSystem {

VELTO_COMPONENT(AdProduct);

void AdProduct::Describe(platform::Type<AdProduct>& type) {
  type.Base<Marketplace::MarketItemUI>()
      .Field("ifExist", &AdProduct::ifExist)
      .Method("GenerateFromItem", &AdProduct::GenerateFromItem)
      .Method("Equip", &AdProduct::Equip);
}

void AdProduct::GenerateFromItem(SectionBlock* block) {
  if (!block || !block->SectionItemInfo) return;
  const auto& ads = NativeAdsStorage::Ads();
  const auto offer = std::ranges::find(ads, block->SectionItemInfo->id, &AddInfo::itemId);
  if (offer != ads.end()) GenerateUI(std::any(offer->GenerateProduct()));
}

// An offer is priced in real money, which the game never takes: its buy pop-up sells the market's own
// product instead, so the tile shows that product's price and state, and a tap still opens the offer.
void AdProduct::GenerateUI(const std::any& info) {
  const auto* offer = std::any_cast<Marketplace::MarketItem>(&info);
  if (!offer) return;
  const Marketplace::MarketItem* sold = Marketplace::MarketplaceItems::SoldInstead(*offer);
  MarketItemUI::GenerateUI(sold ? std::any(*sold) : info);
  productInfo = *offer;
  ifExist.Invoke(Customization::CustomizationMain::ItemExist(offer->itemId));
}

void AdProduct::Equip() {
  if (!productInfo) return;
  if (const SectionItem* item = productInfo->BaseItem())
    Customization::CustomizationMain::EquipItem(*item, true);
}

}  // namespace AdvertisingSystem
