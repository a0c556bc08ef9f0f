/*
 * Fills the market screen with tabs and products and brings the player to a chosen tab.
 * OpenOnSection turns a market that is already open, or else leaves the section in a shared slot
 * and navigates to the shop, where StartScreen picks it up. Purchases are handed to
 * MarketplaceMain, and the screen registers as its listener when it starts.
 */
#include "economy/market/marketplace_ui.h"

#include <algorithm>

#include "core/ui/navigation/ui_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/market_item_ui.h"
#include "economy/market/marketplace_items.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Marketplace {

VELTO_COMPONENT(MarketplaceUI);

void MarketplaceUI::Describe(platform::Type<MarketplaceUI>& type) {
  type.Base<SectionFilterManager>()
      .Field("autoGenerateSections", &MarketplaceUI::autoGenerateSections)
      .Field("markAsInstance", &MarketplaceUI::markAsInstance)
      .Field("onRefresh", &MarketplaceUI::onRefresh)
      .Method("RefreshSingleProducts", &MarketplaceUI::RefreshSingleProducts);
}

MarketplaceUI* MarketplaceUI::Instance() {
  struct Cached {
    platform::Ref<MarketplaceUI> screen;
  };
  platform::Ref<MarketplaceUI>& screen = platform::Slot<Cached>().screen;
  // The reference is empty before the first search and again once the screen is destroyed; in both
  // cases the scenes are searched anew.
  if (!screen) {
    for (MarketplaceUI* candidate : platform::FindAll<MarketplaceUI>()) {
      if (!candidate->markAsInstance) continue;
      screen = candidate;
      break;
    }
  }
  return screen;
}

namespace {

/// The tab that the next market to open starts on.
struct PendingSection {
  std::string sectionID;
};

// False when the screen generates no tabs or has none for the section, so that the caller can try
// another screen or keep the request.
bool SelectTab(MarketplaceUI& screen, const std::string& sectionID) {
  if (!screen.autoGenerateSections) return false;
  for (const auto& tab : screen.sectionsFilters) {
    if (!tab || tab->sectionID != sectionID) continue;
    tab->Select();
    return true;
  }
  return false;
}

}  // namespace

void MarketplaceUI::OpenOnSection(const std::string& sectionID) {
  for (MarketplaceUI* screen : platform::FindAll<MarketplaceUI>()) {
    if (screen->Object().ActiveInHierarchy() && SelectTab(*screen, sectionID)) return;
  }
  // Left before navigating, so that a market that starts during GoToSection already finds it.
  platform::Slot<PendingSection>().sectionID = sectionID;
  UIMain::GoToSection("shop");
}

void MarketplaceUI::StartScreen() {
  // The base class has to run first, as the tabs must exist before SelectTab can find one.
  if (autoGenerateSections) SectionFilterManager::StartScreen();
  RegisterListener();
  std::string& pending = platform::Slot<PendingSection>().sectionID;
  // Cleared only once a tab was selected; a screen without that tab leaves the request for the
  // next one to start.
  if (!pending.empty() && SelectTab(*this, pending)) pending.clear();
}

// Keeps the order of the product list. A product that belongs to several sections is given for
// each of them.
std::vector<std::any> MarketplaceUI::GetSectionItems(const std::string& sectionID) {
  std::vector<std::any> items;
  for (const MarketItem& product : MarketplaceItems::Items()) {
    const auto& sections = product.belongedSection();
    if (!product.active() || std::ranges::find(sections, sectionID) == sections.end()) continue;
    if (product.hideIfExist && Customization::CustomizationMain::ItemExist(product.itemId)) continue;
    items.emplace_back(product);
  }
  return items;
}

void MarketplaceUI::TryBuyItem(const MarketItem& info, MarketplaceDelegate onSuccess,
                               MarketplaceDelegate onFailed, const platform::Args& /*messageParameters*/) {
  MarketplaceMain::TryBuyItem(info, std::move(onSuccess), std::move(onFailed));
}

// Tiles with an empty productAutoID are skipped, since they were given their product from outside
// and have none to look up.
void MarketplaceUI::RefreshSingleProducts() {
  for (MarketItemUI* tile : platform::FindAll<MarketItemUI>()) {
    if (!tile->productAutoID.empty()) tile->ShowOwnProduct();
  }
}

}  // namespace Marketplace
