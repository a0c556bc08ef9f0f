/*
 * Adds to the shared entry fields what an ownable item needs: an order grouped by type, an
 * equipment requirement and a section name. The section is the enum name of the type, and the
 * requirement check uses it to ask the inventory what is equipped.
 */
#include "core/data/catalog/section_item.h"

#include <algorithm>

#include "core/data/catalog/inventory_hooks.h"
#include "core/data/catalog/total_items_storage.h"
#include "platform/scene/types/type.h"

void SectionItem::Describe(platform::Type<SectionItem>& type) {
  type.Base<BaseItem>()
      .Field("typeInfo", &SectionItem::typeInfo)
      .Field("rarity", &SectionItem::rarity)
      .Field("sellCost", &SectionItem::sellCost)
      .Field("renderOptions", &SectionItem::renderOptions)
      .Field("requiredItems", &SectionItem::requiredItems)
      .Field("similarItems", &SectionItem::similarItems)
      .Field("displayPopUpId", &SectionItem::displayPopUpId)
      .Field("rewardPopUpId", &SectionItem::rewardPopUpId)
      .Field("TemporaryItem", &SectionItem::TemporaryItem);
}

int SectionItem::SortingId() const {
  constexpr int kPlacesPerType = 100000;
  // Each type gets its own block of places: a skin has enum value 1, so sortID 7 gives 2 * 100000
  // + 1 + 7 = 200008. The blocks stay apart only while sortID is between 0 and 99999.
  return (static_cast<int>(typeInfo) + 1) * kPlacesPerType + 1 + sortID;
}

bool SectionItem::RequiredItemsCheck() const {
  return requiredItems.empty() || std::ranges::any_of(requiredItems, [](const std::string& requiredId) {
           const std::optional<SectionItem> required =
               Customization::TotalItemsStorage::GetItem(requiredId, true, false);
           // A required item that is inactive or not in the catalogue cannot meet the requirement,
           // but another one in the list still can.
           if (!required) return false;
           return std::ranges::count(
                      platform::Slot<core::InventoryHooks>().selectedItemsOf(required->Section()),
                      requiredId) > 0;
         });
}

std::string SectionItem::Section() const { return std::string(platform::EnumName(typeInfo)); }

SectionItem SectionItem::Clone() const {
  SectionItem copy = *this;
  copy.TemporaryItem = false;
  return copy;
}
