/*
 * Adds the owned count to the market tile by asking the inventory again on each update, so the
 * tile needs no notice when a case is gained or opened. Without a product it neither counts nor
 * opens.
 */
#include "economy/cases/case_item_ui.h"

#include "economy/cases/case_opening.h"
#include "economy/inventory/customization_main.h"
#include "platform/scene/types/type.h"

namespace Marketplace {

VELTO_COMPONENT(CaseItemUI);

void CaseItemUI::Describe(platform::Type<CaseItemUI>& type) {
  type.Base<MarketItemUI>()
      .Field("onItemExist", &CaseItemUI::onItemExist)
      .Field("ammountField", &CaseItemUI::ammountField)
      .Method("OpenCase", &CaseItemUI::OpenCase);
}

void CaseItemUI::OnUpdate() {
  MarketItemUI::OnUpdate();
  UpdateAmmount();
}

void CaseItemUI::UpdateAmmount() {
  if (!productInfo) return;
  const int count = Customization::CustomizationMain::ItemCount(productInfo->itemId);
  // Raised on every call, even when the answer is unchanged.
  onItemExist.Invoke(count > 0);
  if (ammountField) ammountField->text = std::to_string(count);
}

void CaseItemUI::OpenCase() {
  if (productInfo) Roulette::CaseOpening::OpenCase(productInfo->itemId);
}

}  // namespace Marketplace
