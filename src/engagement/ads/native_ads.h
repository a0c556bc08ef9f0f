#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engagement/ads/native_ads_storage.h"

namespace AdvertisingSystem {

/// Chooses and shows the game's own offers, in place of an ad.
class NativeAds {
 public:
  /// A group whose item the player lacks, at random.
  static std::optional<AddInfo> GenerateAdGroup();
  /// The first offer for that item whose catalogue item is active.
  static std::optional<AddInfo> GenerateAdd(const std::string& itemId);
  /// An offer for an item the player lacks, at random.
  static std::optional<AddInfo> GenerateAdd();
  /// One offer at random for each rarity, lowest first, among those for items the player lacks.
  static std::vector<AddInfo> GenerateMultipleAdds();

  /// Needs the server. Shows every offer of a group that the player can still use; `timer` seconds pass
  /// before it can be closed.
  static bool TryShowGroup(float timer, std::function<void()> onClose);
  /// Need the server: one offer, or one of each rarity, in a pop-up.
  static bool TryShow(float timer);
  static bool TryShowMultiple(float timer);
  static void ShowAdd(const AddInfo& baseInfo, float timer, std::function<void(bool)> purchaseDone);
  static void ShowMultipleAdds(const std::vector<AddInfo>& adds, float timer,
                               const std::optional<Marketplace::MarketItem>& groupItem,
                               std::function<void()> onClose);
};

}  // namespace AdvertisingSystem
