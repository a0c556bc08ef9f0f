#pragma once

#include <optional>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/ui/lists/section_block.h"
#include "economy/market/market_item.h"
#include "platform/ui/controls/button.h"

namespace Marketplace {

class DiscountUI;

/// A product's tile: its item, price and discount, and controls that buy it. A tile placed with a
/// `productAutoID` shows that product by itself.
class MarketItemUI : public SectionBlock {
 public:
  static void Describe(platform::Type<MarketItemUI>& type);

  /// `info` holds a `MarketItem`.
  void GenerateUI(const std::any& info) override;
  void ShowOwnProduct();

  /// Through the market screen's hooks, which may ask first.
  void TryPurchase();
  /// At once, with the screen's answers.
  void Purchase();
  /// At once; only a failure is answered.
  void ForcePurchase();

  void OnStart() override { ShowOwnProduct(); }
  /// While the product waits out its cooldown, its price field counts down.
  void OnUpdate() override;

  std::optional<MarketItem> productInfo;
  std::string costFormat = "{0}";
  platform::Ref<platform::Text> costField;
  platform::Ref<DiscountUI> discount;
  platform::Ref<platform::SceneObject> currencyObject;
  platform::Ref<platform::Image> currencyIcon;
  platform::Ref<platform::Button> button;
  std::string productAutoID;
  Helpers::BoolEventGroup ifActivated;                          ///< Whether the product can be bought now.
  std::vector<platform::Ref<platform::Image>> rarityRenderers;  ///< Take the colour of the item's rarity.
};

}  // namespace Marketplace
