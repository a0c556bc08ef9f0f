#pragma once

#include "core/events/bool_event_group.h"
#include "economy/market/market_item_ui.h"

namespace AdvertisingSystem {

/// A market tile that shows the game's own offer for an item, and says whether the item is owned.
class AdProduct : public Marketplace::MarketItemUI {
 public:
  static void Describe(platform::Type<AdProduct>& type);

  /// The offer for the block's catalogue item; without one the tile stays as it is.
  void GenerateFromItem(SectionBlock* block);
  void GenerateUI(const std::any& info) override;
  void Equip();

  Helpers::BoolEventGroup ifExist;
};

}  // namespace AdvertisingSystem
