#pragma once

#include "economy/market/market_item_ui.h"

namespace Marketplace {

/// The market tile of a case: besides the product, how many of the case the player owns, and a control
/// that opens one on the roulette. It follows the inventory every frame.
class CaseItemUI : public MarketItemUI {
 public:
  static void Describe(platform::Type<CaseItemUI>& type);

  void OpenCase();
  void UpdateAmmount();
  void OnUpdate() override;

  Helpers::BoolEventGroup onItemExist;  ///< Whether at least one is owned.
  platform::Ref<platform::Text> ammountField;
};

}  // namespace Marketplace
