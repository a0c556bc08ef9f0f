/*
 * Shows one market product as a tile and starts its purchase. `GenerateUI` stores a copy of the
 * product, and the frame update and the three purchase methods work from that copy, doing nothing
 * until it is there. The price text has several writers that run in a fixed order: the plain
 * price, the discount badge, the words for videos and free products, and then the countdown while
 * a cooldown lasts.
 */
#include "economy/market/market_item_ui.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/ui/icons/icons_loader.h"
#include "economy/market/discount_ui.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/marketplace_ui.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace Marketplace {

VELTO_COMPONENT(MarketItemUI);

void MarketItemUI::Describe(platform::Type<MarketItemUI>& type) {
  type.Base<SectionBlock>()
      .Field("costFormat", &MarketItemUI::costFormat)
      .Field("costField", &MarketItemUI::costField)
      .Field("discount", &MarketItemUI::discount)
      .Field("currencyObject", &MarketItemUI::currencyObject)
      .Field("currencyIcon", &MarketItemUI::currencyIcon)
      .Field("button", &MarketItemUI::button)
      .Field("productAutoID", &MarketItemUI::productAutoID)
      .Field("ifActivated", &MarketItemUI::ifActivated)
      .Field("rarityRenderers", &MarketItemUI::rarityRenderers)
      .Method("TryPurchase", &MarketItemUI::TryPurchase)
      .Method("Purchase", &MarketItemUI::Purchase)
      .Method("ForcePurchase", &MarketItemUI::ForcePurchase);
}

// An empty or unknown id leaves the tile as it is.
void MarketItemUI::ShowOwnProduct() {
  if (productAutoID.empty()) return;
  if (const MarketItem* product = MarketplaceItems::GetBaseProduct(productAutoID)) GenerateUI(*product);
}

void MarketItemUI::GenerateUI(const std::any& info) {
  // The cast gives null when the value holds another type, and the tile then keeps its present
  // content.
  const auto* product = std::any_cast<MarketItem>(&info);
  if (!product) return;
  productInfo = *product;
  if (const SectionItem* item = product->BaseItem()) {
    ShowItem(*item);
    const auto& colours = Customization::TotalItemsStorage::RarityColors();
    // The rarity is an index into the colour table. One outside the table leaves the renderers
    // with the colour they had.
    if (item->rarity >= 0 && item->rarity < static_cast<int>(colours.size())) {
      for (const auto& renderer : rarityRenderers) {
        if (renderer) renderer->color = colours[item->rarity];
      }
    }
  }
  if (descriptionField) descriptionField->text = product->ShortDescription();
  if (headerField) headerField->text = product->displayName();
  if (button) button->interactable = true;
  if (costField) costField->text = platform::Format(costFormat, {product->CalculatedCostFormated()});
  // The badge receives the price field too and overwrites it when a discount is active, so it must
  // run after the line above and before the special texts below.
  if (discount) discount->Generate(*product, costField.Get(), costFormat);
  // A tile tells how it is paid for: coins, a video, or nothing at all.
  const bool video = product->costType == CostType::ad;
  // The formatted price is compared, so both a cost of 0 and an active discount of "0" count as
  // free.
  const bool free = product->costType == CostType::soft && product->CalculatedCostFormated() == "0";
  if (costField && video)
    costField->text = product->buyButtonDescription.empty() ? "Watch" : product->buyButtonDescription;
  if (costField && free) costField->text = "Free";
  if (currencyObject) {
    // Free products and those priced in other currencies show no icon, and their text is centred;
    // with an icon it is aligned right, and the old price follows so that the two stay in line.
    const bool soft = product->costType == CostType::soft && !free;
    currencyObject->SetActive(soft || video);
    if ((soft || video) && currencyIcon)
      currencyIcon->sprite =
          Utility::IconsLoader::GetIcon(Utility::IconType::MarketItem, video ? "rewarded_video" : "soft");
    const auto align = soft || video ? platform::TextAlign::right : platform::TextAlign::center;
    if (costField) costField->align = align;
    if (discount && discount->oldPrice) discount->oldPrice->align = align;
  }
  ifActivated.Invoke(product->IsActivated());
}

void MarketItemUI::OnUpdate() {
  // During a cooldown the remaining time replaces the price in each frame.
  if (!productInfo || !costField || productInfo->IsActivated()) return;
  costField->text = Helpers::ServerTimePinger::GenerateDisplayTime(productInfo->TimeToActivation());
}

// This way goes through the market screen and stops while the product is on cooldown.
void MarketItemUI::TryPurchase() {
  MarketplaceUI* screen = MarketplaceUI::Instance();
  if (!productInfo || !screen || !productInfo->IsActivated()) return;
  // The callbacks may run after the screen is gone, so they hold a reference that they can test
  // instead of the bare pointer.
  const platform::Ref<MarketplaceUI> held = screen;
  screen->TryBuyItem(
      *productInfo,
      [held](const MarketItem& item) {
        if (held) held->OnSucceedPurchase(item);
      },
      [held](const MarketItem& item) {
        if (held) held->OnFailedPurchase(item);
      },
      {});
}

// Goes straight to `MarketplaceMain` without the screen's own `TryBuyItem` and without checking
// the cooldown here, but still reports both outcomes to the screen.
void MarketItemUI::Purchase() {
  const platform::Ref<MarketplaceUI> held = MarketplaceUI::Instance();
  if (!productInfo || !held) return;
  MarketplaceMain::TryBuyItem(
      *productInfo,
      [held](const MarketItem& item) {
        if (held) held->OnSucceedPurchase(item);
      },
      [held](const MarketItem& item) {
        if (held) held->OnFailedPurchase(item);
      });
}

// Like `Purchase`, but with an empty success callback: the screen hears of a failure and not of a
// success.
void MarketItemUI::ForcePurchase() {
  const platform::Ref<MarketplaceUI> held = MarketplaceUI::Instance();
  if (!productInfo || !held) return;
  MarketplaceMain::TryBuyItem(*productInfo, {}, [held](const MarketItem& item) {
    if (held) held->OnFailedPurchase(item);
  });
}

}  // namespace Marketplace
