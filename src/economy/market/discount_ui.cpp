/*
 * Draws a discount badge and counts its time down. `Generate` does all the drawing from the stored
 * product, whether a tile passes one in or the badge looks up its own by `product`. It also sets
 * `countTimer`, which lets `OnUpdate` refresh the time until the discount runs out and the badge
 * is hidden.
 */
#include "economy/market/discount_ui.h"

#include "core/ui/text/runtime_text_style_changing.h"
#include "economy/market/marketplace_items.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/text.h"

namespace Marketplace {

VELTO_COMPONENT(DiscountUI);

void DiscountUI::Describe(platform::Type<DiscountUI>& type) {
  type.Field("product", &DiscountUI::product)
      .Field("prefix", &DiscountUI::prefix)
      .Field("renderers", &DiscountUI::renderers)
      .Field("oldPrice", &DiscountUI::oldPrice)
      .Field("percentage", &DiscountUI::percentage)
      .Field("timer", &DiscountUI::timer)
      .Field("defaultPrice", &DiscountUI::defaultPrice)
      .Method("TryGenerate", &DiscountUI::TryGenerate)
      .Method("Activate", &DiscountUI::Activate)
      .Method("DisableDiscount", &DiscountUI::DisableDiscount);
}

void DiscountUI::Generate(const std::optional<MarketItem>& info, platform::Text* defaultPriceText,
                          const std::string& defaultCostFormat) {
  // Null or empty arguments keep what an earlier call stored, so `Activate` can redraw a tile's
  // badge without knowing its product or price text.
  if (defaultPriceText) defaultPrice = defaultPriceText;
  if (info) localInfo = info;
  // This must come before the check below: a timed discount counts as inactive until its start is
  // saved. A start that is already saved stays, so redrawing does not prolong the discount.
  if (localInfo && activatedLocal) localInfo->SetDiscountActivated(true);
  const bool active = localInfo && localInfo->DiscountActivated();
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetActive(active);
  }
  // Without a discount the price text is left to the caller.
  if (!active) return;
  if (oldPrice)
    oldPrice->text = Helpers::RuntimeTextStyleChanging::StrikeThrough(
        localInfo->GenerateCostFormated(localInfo->id, std::to_string(localInfo->cost)));
  if (defaultPrice)
    defaultPrice->text = platform::Format(defaultCostFormat, {localInfo->CalculatedCostFormated()});
  // The full price is the base of the percentage: 150 instead of 200 is 75 percent, so 25 is saved
  // and the badge reads "-25%" with the default prefix.
  const float full = localInfo->GenerateCost(localInfo->id, static_cast<float>(localInfo->cost));
  if (percentage) {
    // Nothing is saved on what costs nothing.
    percentage->text =
        full > 0
            ? prefix +
                  std::to_string(platform::RoundToInt(100.0F - localInfo->CalculatedCost() / full * 100.0F)) +
                  "%"
            : "";
  }
  // A discount without an end has no time to count down; its badge stays.
  if (timer) timer->Object().SetActive(localInfo->discountTime > 0);
  if (timer) countTimer = localInfo->discountTime > 0;
}

// Once a product is stored this returns nothing, which makes `Generate` keep it instead of
// replacing it from the catalogue.
std::optional<MarketItem> DiscountUI::OwnProduct() const {
  if (localInfo || product.empty()) return std::nullopt;
  const MarketItem* found = MarketplaceItems::GetBaseProduct(product);
  return found ? std::optional(*found) : std::nullopt;
}

void DiscountUI::OnStart() {
  if (!product.empty() && !localInfo) Generate(OwnProduct(), nullptr, "{0}");
}

void DiscountUI::Activate() {
  activatedLocal = true;
  Generate(OwnProduct(), nullptr, "{0}");
}

void DiscountUI::DisableDiscount() {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetActive(false);
  }
  discDisabled = true;
}

void DiscountUI::OnUpdate() {
  if (!localInfo || !countTimer) return;
  const double hours = localInfo->TimeLeft();
  // A negative value hides the badge and stops the count until `Generate` sets it again.
  if (hours >= 0) {
    if (timer) timer->text = Helpers::ServerTimePinger::GenerateDisplayTime(Helpers::TimeSpan{hours * 3600});
    return;
  }
  DisableDiscount();
  countTimer = false;
}

}  // namespace Marketplace
