#pragma once

#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "economy/market/marketplace_main.h"
#include "platform/scene/component.h"

namespace Customization {

/// Shows how many of some items the player owns, such as the cases on a button, and follows purchases.
class ItemsInfoDisplay : public platform::Component, public Marketplace::IMarketplaceCalbacks {
 public:
  static void Describe(platform::Type<ItemsInfoDisplay>& type);

  void Count();
  void Refresh() { Count(); }
  void RegisterListener() override { Marketplace::MarketplaceMain::RegisterListener(*this); }
  void PurchaseDone(const Marketplace::MarketItem& /*item*/) override { Count(); }
  void PurchaseFailed(const Marketplace::MarketItem& /*item*/) override { Count(); }

  void OnStart() override;

  std::vector<std::string> items;
  Utility::StringZaltEventFormated onCountUpdate;
  Helpers::BoolEventGroup onCountUpdateDisplay;
};

}  // namespace Customization
