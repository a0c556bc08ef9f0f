/*
 * Picks offers from NativeAdsStorage, mostly by what the player lacks, and opens them as
 * QZMarketplaceUI pop-ups. The Generate methods only choose and return copies; the TryShow methods
 * check the server, choose, and pass the offers to ShowAdd or ShowMultipleAdds, which turn them
 * into market products. A TryShow method that returns false has opened nothing, so its caller can
 * do something else.
 */
#include "engagement/ads/native_ads.h"

#include <algorithm>
#include <map>

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/total_items_storage.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/qz_marketplace_ui.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"

namespace AdvertisingSystem {

using Customization::CustomizationMain;
using Marketplace::MarketItem;
using Marketplace::MarketplaceUI;
using Marketplace::QZMarketplaceUI;

std::optional<AddInfo> NativeAds::GenerateAdGroup() {
  std::vector<const AddInfo*> lacking;
  for (const AddInfo& group : NativeAdsStorage::AdGroups()) {
    if (!CustomizationMain::ItemExist(group.itemId)) lacking.push_back(&group);
  }
  // Has to come before the random pick, which needs at least one candidate.
  if (lacking.empty()) return std::nullopt;
  return *lacking[platform::Random().Int(0, static_cast<int>(lacking.size()))];
}

std::optional<AddInfo> NativeAds::GenerateAdd(const std::string& itemId) {
  const auto& ads = NativeAdsStorage::Ads();
  const auto found =
      std::ranges::find_if(ads, [&](const AddInfo& ad) { return ad.active() && ad.itemId == itemId; });
  // An item whose offers are all inactive gives nullopt, just like an item with no offer.
  return found == ads.end() ? std::nullopt : std::optional(*found);
}

std::optional<AddInfo> NativeAds::GenerateAdd() {
  std::vector<const AddInfo*> lacking;
  for (const AddInfo& ad : NativeAdsStorage::Ads()) {
    if (!CustomizationMain::ItemExist(ad.itemId)) lacking.push_back(&ad);
  }
  if (lacking.empty()) return std::nullopt;
  return *lacking[platform::Random().Int(0, static_cast<int>(lacking.size()))];
}

std::vector<AddInfo> NativeAds::GenerateMultipleAdds() {
  std::map<int, std::vector<const AddInfo*>> byRarity;
  for (const AddInfo& ad : NativeAdsStorage::Ads()) {
    if (!CustomizationMain::ItemExist(ad.itemId)) byRarity[ad.rarity()].push_back(&ad);
  }
  std::vector<AddInfo> picks;
  // Walking the rarities upward sets the order: lacking offers of rarity 2, 0 and 2 give the one
  // of rarity 0, then one of the two of rarity 2. A rarity below 0 or above MaxRarity is never
  // picked.
  for (int rarity = 0; rarity <= Customization::TotalItemsStorage::MaxRarity; ++rarity) {
    const auto found = byRarity.find(rarity);
    if (found == byRarity.end()) continue;
    const auto& group = found->second;
    picks.push_back(*group[platform::Random().Int(0, static_cast<int>(group.size()))]);
  }
  return picks;
}

bool NativeAds::TryShow(float timer) {
  if (!Helpers::ServerTimePinger::ServerConnectionReached()) return false;
  const std::optional<AddInfo> offer = GenerateAdd();
  if (!offer) return false;
  // The empty callback is allowed, as ShowAdd tests it before calling.
  ShowAdd(*offer, timer, {});
  return true;
}

bool NativeAds::TryShowMultiple(float timer) {
  if (!Helpers::ServerTimePinger::ServerConnectionReached()) return false;
  const std::vector<AddInfo> offers = GenerateMultipleAdds();
  if (offers.empty()) return false;
  ShowMultipleAdds(offers, timer, std::nullopt, {});
  return true;
}

// Draws a group, collects the offers that list its id among their sections, and shows them under
// the group's product. On false, onClose is dropped without being called.
bool NativeAds::TryShowGroup(float timer, std::function<void()> onClose) {
  if (!Helpers::ServerTimePinger::ServerConnectionReached()) return false;
  const std::optional<AddInfo> group = GenerateAdGroup();
  if (!group) return false;
  std::vector<AddInfo> offers;
  for (const AddInfo& ad : NativeAdsStorage::Ads()) {
    if (std::ranges::find(ad.belongedSection(), group->id) != ad.belongedSection().end())
      offers.push_back(ad);
  }
  // The offer is the group's: its header names the group and its line what the group holds.
  Marketplace::MarketItem groupProduct = group->GenerateProduct();
  std::vector<std::string> names;
  for (const AddInfo& ad : offers) names.push_back(ad.GenerateProduct().displayName());
  // Offers named Hat and Boots give the line "Hat, Boots.", written to this local product alone.
  groupProduct._description = platform::Join(names, ", ") + ".";
  ShowMultipleAdds(offers, timer, groupProduct, std::move(onClose));
  return true;
}

void NativeAds::ShowAdd(const AddInfo& baseInfo, float timer, std::function<void(bool)> purchaseDone) {
  // Held by both callbacks and tested in each, since there may be no market screen when the
  // purchase ends. The screen hears the result first, then the caller.
  const platform::Ref<MarketplaceUI> screen = MarketplaceUI::Instance();
  QZMarketplaceUI::GenerateMarketDisplay(
      baseInfo.GenerateProduct(), timer,
      [screen, purchaseDone](const MarketItem& item) {
        if (screen) screen->OnSucceedPurchase(item);
        if (purchaseDone) purchaseDone(true);
      },
      [screen, purchaseDone](const MarketItem& item) {
        if (screen) screen->OnFailedPurchase(item);
        if (purchaseDone) purchaseDone(false);
      },
      {});
}

void NativeAds::ShowMultipleAdds(const std::vector<AddInfo>& adds, float timer,
                                 const std::optional<MarketItem>& groupItem, std::function<void()> onClose) {
  std::vector<MarketItem> products;
  // Keeps the order of the offers, so the picks of GenerateMultipleAdds reach the pop-up lowest
  // rarity first.
  for (const AddInfo& ad : adds) products.push_back(ad.GenerateProduct());
  QZMarketplaceUI::GenerateMultiMarketDisplay(products, timer, groupItem, std::move(onClose));
}

}  // namespace AdvertisingSystem
