/*
 * Draws one cell of the strip from a drop and keeps a copy of that drop, so the cell can later
 * tell what it shows.
 */
#include "economy/cases/roulette_block.h"

#include "core/data/catalog/total_items_storage.h"
#include "platform/scene/types/type.h"

namespace Marketplace::Roulette {

VELTO_COMPONENT(RouletteBlock);

void RouletteBlock::Describe(platform::Type<RouletteBlock>& type) {
  type.Base<Utility::IconGenerator>()
      .Field("titleText", &RouletteBlock::titleText)
      .Field("valueText", &RouletteBlock::valueText)
      .Field("starIcon", &RouletteBlock::starIcon);
}

void RouletteBlock::Generate(const DropContainer& Info) {
  info = Info;
  if (valueText) valueText->text = Info.displayName();
  const auto& colours = Customization::TotalItemsStorage::RarityColors();
  // A rarity without a colour leaves the star as it was, which matters when a cell is generated
  // again for another drop.
  if (starIcon && Info.rarity() >= 0 && Info.rarity() < static_cast<int>(colours.size()))
    starIcon->color = colours[Info.rarity()];
  UpdateIcon(Info.iconGenerateType(), Info.iconType(), Info.iconName());
}

}  // namespace Marketplace::Roulette
