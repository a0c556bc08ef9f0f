/*
 * Two list elements that take their data as std::any: a drop with its rarity colour, and a tab
 * with its owned count. Data of another type is ignored and leaves the element unchanged.
 */
#include "economy/cases/qz_case_block.h"

#include "core/data/catalog/section_item.h"
#include "core/data/catalog/total_items_storage.h"
#include "platform/scene/types/type.h"

namespace Marketplace::Roulette {

VELTO_COMPONENT(QZCaseBlock);
VELTO_COMPONENT(CaseSelectFitler);

void QZCaseBlock::Describe(platform::Type<QZCaseBlock>& type) {
  type.Base<SectionBlock>().Field("starIcon", &QZCaseBlock::starIcon);
}

void QZCaseBlock::GenerateUI(const std::any& info) {
  const auto* item = std::any_cast<SectionItem>(&info);
  if (!item) return;
  ShowItem(*item);
  const auto& colours = Customization::TotalItemsStorage::RarityColors();
  // Rarity is an index into the colours: with five of them, 0 to 4 set the star and other values
  // leave its colour alone. The cast keeps the comparison signed.
  if (starIcon && item->rarity >= 0 && item->rarity < static_cast<int>(colours.size()))
    starIcon->color = colours[item->rarity];
}

void CaseSelectFitler::Describe(platform::Type<CaseSelectFitler>& type) {
  type.Base<SectionFilterBlock>().Field("casesAmmount", &CaseSelectFitler::casesAmmount);
}

void CaseSelectFitler::UpdateFilterInfo(const std::any& info) {
  // The cast matches exactly int, so a caller that passes another integer type changes nothing.
  if (const auto* count = std::any_cast<int>(&info); count && casesAmmount)
    casesAmmount->text = std::to_string(*count);
}

}  // namespace Marketplace::Roulette
