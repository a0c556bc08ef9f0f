#include "engagement/ads/ad_product.h"

#include <algorithm>

#include "economy/inventory/customization_main.h"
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

void AdProduct::GenerateUI(const std::any& info) {
  MarketItemUI::GenerateUI(info);
  if (productInfo) ifExist.Invoke(Customization::CustomizationMain::ItemExist(productInfo->itemId));
}

void AdProduct::Equip() {
  if (!productInfo) return;
  if (const SectionItem* item = productInfo->BaseItem())
    Customization::CustomizationMain::EquipItem(*item, true);
}

}  // namespace AdvertisingSystem
