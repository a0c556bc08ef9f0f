/*
 * Fills the pop-up from its arguments, whose types decide what is shown: a product in second place
 * supplies the icon, while a string there becomes the note.
 */
#include "economy/market/market_info_pop_up.h"

#include "core/data/catalog/section_item.h"
#include "economy/market/market_item.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {

VELTO_COMPONENT(MarketInfoPopUP);

void MarketInfoPopUP::Describe(platform::Type<MarketInfoPopUP>& type) {
  type.Base<InfoPopUP>()
      .Field("itemIcon", &MarketInfoPopUP::itemIcon)
      .Field("moreInfo", &MarketInfoPopUP::moreInfo)
      .Field("ifNote", &MarketInfoPopUP::ifNote);
}

void MarketInfoPopUP::UpdateFunctionality(const platform::Args& infos) {
  // A pop-up of several products shows the item of the offer that groups them.
  const auto* group = platform::ArgAt<Marketplace::MarketItem>(infos, 1);
  const SectionItem* item = group ? group->BaseItem() : platform::ArgAt<SectionItem>(infos, 0);
  if (item && itemIcon) itemIcon->UpdateIcon(item->iconGenerateType, item->iconType, item->iconName);
  // The second argument holds either a product or a string, so a pop-up for a group has no note.
  const auto* text = platform::ArgAt<std::string>(infos, 1);
  if (moreInfo) {
    moreInfo->Object().SetActive(text != nullptr);
    if (text) moreInfo->text = *text;
  }
  // This is invoked without a note too, so that a reused pop-up drops the state of its last
  // showing.
  ifNote.Invoke(text != nullptr);
}

}  // namespace UI::Messages
