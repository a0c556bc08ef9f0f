/*
 * Lets an entry of another catalogue read its data through the item id it names, while it keeps
 * its own order, name and actions. The item is looked up again on each access, so no pointer to it
 * is stored here.
 */
#include "core/data/catalog/section_item_base.h"

#include <algorithm>

#include "core/data/catalog/total_items_storage.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

void SectionItemBase::Describe(platform::Type<SectionItemBase>& type) {
  // Both "displayName" and "_displayName" set the same member.
  type.Field("id", &SectionItemBase::id)
      .Field("itemId", &SectionItemBase::itemId)
      .Field("displayName", &SectionItemBase::_displayName)
      .Property(
          "_displayName", +[](SectionItemBase& self, const std::string& name) { self._displayName = name; })
      .Field("sortID", &SectionItemBase::sortID)
      .Field("action", &SectionItemBase::action)
      .Field("inversedAction", &SectionItemBase::inversedAction);
}

const SectionItem* SectionItemBase::BaseItem() const {
  const std::vector<SectionItem>& items = Customization::TotalItemsStorage::Items();
  // A linear search in which the first of several equal ids wins. The pointer leads into the
  // catalogue's vector and is valid only until that vector changes.
  const auto found = std::ranges::find(items, itemId, &SectionItem::id);
  return found == items.end() ? nullptr : &*found;
}

const SectionItem& SectionItemBase::Item() const {
  static const SectionItem kMissing = [] {
    SectionItem missing;
    missing.active = false;
    return missing;
  }();
  const SectionItem* item = BaseItem();
  return item ? *item : kMissing;
}

int SectionItemBase::SortingId() const {
  const SectionItem& item = Item();
  // Keeps the item's type block but swaps in this entry's place: 200008 for an item with sortID 7
  // becomes 200004 for an entry with sortID 3.
  return item.SortingId() - item.sortID + sortID;
}

std::vector<std::string> SectionItemBase::Action(bool inversed) const {
  return platform::Split(inversed ? inversedAction : action, ';');
}

void SectionItemBase::TakeServerCopy(const SectionItemBase& server) {
  // The ids stay as they are, so the entry still refers to the same item.
  sortID = server.sortID;
  _displayName = server._displayName;
  action = server.action;
  inversedAction = server.inversedAction;
}
