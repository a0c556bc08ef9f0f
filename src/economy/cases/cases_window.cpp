/*
 * Borrows its products from the market screen and then, on each update, switches the parts of
 * every tile in the first tab between buying and opening. The parts are found by the names of the
 * tile's direct children, so those names in the layout must match the strings used here.
 */
#include "economy/cases/cases_window.h"

#include "economy/inventory/customization_main.h"
#include "economy/market/market_item_ui.h"
#include "economy/market/marketplace_ui.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

// Affects every direct child of that name; a tile without one is left as it is.
void ShowChild(platform::SceneObject& tile, std::string_view name, bool shown) {
  for (platform::SceneObject* child : tile.Children()) {
    if (child->name == name) child->SetActive(shown);
  }
}

}  // namespace

VELTO_COMPONENT(CasesWindow);

void CasesWindow::Describe(platform::Type<CasesWindow>& type) { type.Base<SectionFilterManager>(); }

std::vector<std::any> CasesWindow::GetSectionItems(const std::string& sectionID) {
  Marketplace::MarketplaceUI* market = Marketplace::MarketplaceUI::Instance();
  return market ? market->GetSectionItems(sectionID) : std::vector<std::any>();
}

void CasesWindow::OnUpdate() {
  if (sectionsFilters.empty() || !sectionsFilters.front()) return;
  const SectionListInfo* built = Section(sectionsFilters.front()->sectionID);
  if (!built) return;
  for (const auto& block : built->blocks) {
    const auto* tile = dynamic_cast<const Marketplace::MarketItemUI*>(block.Get());
    // Blocks that are not market tiles, or have no product yet, keep their look.
    if (!tile || !tile->productInfo) continue;
    const int count = Customization::CustomizationMain::ItemCount(tile->productInfo->itemId);
    platform::SceneObject& object = block->Object();
    // The two groups exclude each other: a count of 0 shows the price and shop button, while a
    // count of 3 hides them, shows the opening controls and writes "3".
    ShowChild(object, "CostField", count == 0);
    ShowChild(object, "ShopButton", count == 0);
    ShowChild(object, "Open", count > 0);
    ShowChild(object, "OpenButton", count > 0);
    ShowChild(object, "AmmountField", count > 0);
    for (platform::SceneObject* child : object.Children()) {
      if (child->name != "AmmountField") continue;
      if (auto* text = child->GetBelow<platform::Text>(true)) text->text = std::to_string(count);
    }
  }
}

}  // namespace UI::Messages
