/*
 * Answers searches in the item catalogue and exports it as a table. Lookups by id scan the full
 * list and hand out copies, while the active items come from a cache that is filled once, when it
 * is constructed. Time-limited items are not stored as such: GetItem derives them from the plain
 * item when the id carries the suffix.
 */
#include "core/data/catalog/total_items_storage.h"

#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace Customization {
namespace {

// Holds copies, so a change to the catalogue after construction does not show here.
struct ActiveItemsCache {
  std::vector<SectionItem> items;
  TotalItemsStorage::IdsByType idsByType;

  ActiveItemsCache() {
    for (const SectionItem& item : TotalItemsStorage::Items()) {
      if (!item.active) continue;
      items.push_back(item);
      // A type without active items gets no key at all, so readers of the map must expect a
      // missing one.
      idsByType[std::string(platform::EnumName(item.typeInfo))].push_back(item.id);
    }
  }
};

}  // namespace

VELTO_CATALOGUE(TotalItemsStorage);

void TotalItemsStorage::Describe(platform::Type<TotalItemsStorage>& type) {
  type.Field("items", &TotalItemsStorage::items).Field("rarityColors", &TotalItemsStorage::rarityColors);
}

TotalItemsStorage& TotalItemsStorage::Storage() { return RequireStorage<TotalItemsStorage>(); }

const std::vector<SectionItem>& TotalItemsStorage::ActiveItems() {
  return platform::Slot<ActiveItemsCache>().items;
}

const TotalItemsStorage::IdsByType& TotalItemsStorage::ActiveItemsDict() {
  return platform::Slot<ActiveItemsCache>().idsByType;
}

std::optional<SectionItem> TotalItemsStorage::GetItem(std::string_view id, bool onlyActive,
                                                      bool checkForTemp) {
  // With "cap_temp" the search runs for "cap"; the difference between the two texts later tells
  // that the suffix was there.
  const std::string plainId = platform::Replace(id, kTemporarySuffix, "");
  for (const SectionItem& item : Items()) {
    if (item.id != plainId || (onlyActive && !item.active)) continue;
    // Clone clears the time-limited flag, so it has to come before the block that sets it.
    SectionItem copy = item.Clone();
    if (checkForTemp && id != plainId) {
      copy.id += kTemporarySuffix;
      copy.TemporaryItem = true;
    }
    return copy;
  }
  return std::nullopt;
}

Utility::Editor::XMLTableInfo TotalItemsStorage::Export(const std::string& /*path*/) const {
  Utility::Editor::XMLTableInfo::XMLList sheet{"Total", {"DisplayName", "Description", "IconPath"}};
  for (const SectionItem& item : items) {
    // The three cells must keep the order of the sheet's headers; only the icon cell has a link.
    sheet.blocks.push_back(
        {item.id, {{item.displayName}, {item.description}, {item.iconName, GenerateIconHref(item)}}});
  }
  return {"TotalItemsStorage", {std::move(sheet)}};
}

std::string TotalItemsStorage::GenerateIconHref(const SectionItem& item) {
  return "/icons/" + item.iconName + ".png";
}

}  // namespace Customization
