/*
 * Reads and changes the inventory directly in the save storage, with no copy of its own, so each
 * query sees the last write. Grants rewrite a record's count and tags, while wearing only moves
 * the "selected" tag from one record to another. Ended time-limited copies are taken off, removed
 * and replaced by what was worn before them or by another owned item. Equipping a skin or kit
 * calls the initializator, whose check comes back into these functions, so records must be
 * consistent before that call.
 */
#include "economy/inventory/customization_main.h"

#include <algorithm>
#include <set>

#include "core/data/catalog/total_items_storage.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/badges/notification_2d_manager.h"
#include "economy/inventory/customization_initializator.h"
#include "platform/base/format.h"
#include "platform/base/names.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"

namespace Customization {
namespace {

// These tags are written into the save, so a changed spelling would no longer match the records
// that players already have.
constexpr std::string_view kSelected = "selected";
constexpr std::string_view kTemporary = "temporary";
/// On what was worn in a section before a time-limited copy was put on there, to come back when it ends.
constexpr std::string_view kWornBefore = "worn_before";

using Utility::SaveContainer;
using Utility::SavePriority;
using Utility::SavingStorage;

struct InventoryState {
  // The answer until `SetLastSection` is called; it is kept in memory and not in the save records.
  std::string lastSection = "knife";
};

bool HasTag(const SaveContainer& record, std::string_view tag) {
  return std::ranges::count(record.filters, tag) > 0;
}

int CountOf(const SaveContainer& record) {
  // Reads up to the first ";", or the whole text without one: "2;end" and "2" both give 2. Text
  // that is no number counts as 0, which means not owned.
  return platform::ParseInt(std::string_view(record.info).substr(0, record.info.find(';'))).value_or(0);
}

/// What follows the count: the end of a time-limited copy, with its ";".
std::string_view TailOf(const SaveContainer& record) {
  // The result points into `record.info`, so the record must outlive it. "2;end" gives ";end", a
  // plain "2" gives an empty view.
  const std::size_t separator = record.info.find(';');
  return separator == std::string::npos ? std::string_view()
                                        : std::string_view(record.info).substr(separator);
}

/// The tags of a new grant in `section`. Wearing and a time limit are facts about the record, which the
/// grant does not change.
std::vector<std::string> GrantTags(const std::optional<SaveContainer>& record, const std::string& section) {
  std::vector<std::string> tags{section};
  for (const std::string_view kept : {kTemporary, kSelected}) {
    // The comparison with `section` keeps a tag from being listed twice when the section is itself
    // called "temporary" or "selected".
    if (record && HasTag(*record, kept) && section != kept) tags.emplace_back(kept);
  }
  return tags;
}

void Tag(const std::string& id, std::string_view tag, bool on) {
  std::optional<SaveContainer> record = SavingStorage::TryGetValue(id);
  // Without a record, or with the tag already as wanted, nothing is saved.
  if (!record || HasTag(*record, tag) == on) return;
  if (on) {
    record->filters.emplace_back(tag);
  } else {
    std::erase(record->filters, std::string(tag));
  }
  SavingStorage::Save(*record, SavePriority::NotImportant, true);
}

bool IsTimedId(const std::string& id) { return id.ends_with(TotalItemsStorage::kTemporarySuffix); }

std::vector<std::string> Ids(const std::vector<SaveContainer>& records, bool includeDuplicates) {
  std::vector<std::string> ids;
  for (const SaveContainer& record : records) {
    if (!includeDuplicates) {
      ids.push_back(record.id);
      continue;
    }
    // A count of 3 lists the id three times and a count of 0 not at all, whereas the list without
    // duplicates names every record once, whatever its count.
    for (int i = 0; i < CountOf(record); ++i) ids.push_back(record.id);
  }
  return ids;
}

}  // namespace

const std::vector<SectionItemType>& CustomizationConfigs::FullInfoSections() {
  static const std::vector<SectionItemType> kSections{SectionItemType::kit,       SectionItemType::trousers,
                                                      SectionItemType::outerwear, SectionItemType::hairstyle,
                                                      SectionItemType::shoes,     SectionItemType::skin};
  return kSections;
}

int CustomizationMain::ItemCount(const std::string& id) {
  const std::optional<SaveContainer> record = SavingStorage::TryGetValue(id);
  return record ? CountOf(*record) : 0;
}

bool CustomizationMain::ItemExist(const std::string& id) { return ItemCount(id) > 0; }

bool CustomizationMain::IsSelected(const std::string& id) {
  const std::optional<SaveContainer> record = SavingStorage::TryGetValue(id);
  return record && HasTag(*record, kSelected);
}

void CustomizationMain::AddItem(const std::string& id, int ammount, const Section& section,
                                SavePriority savePriority) {
  const std::optional<SaveContainer> record = SavingStorage::TryGetValue(id);
  // `ammount` may be negative, which is how `RemoveItem` takes some away. The tail is put back
  // unchanged: one more on "2;end" gives "3;end".
  const int count = (record ? CountOf(*record) : 0) + ammount;
  // A time-limited copy keeps its end whatever its count.
  const std::string info = std::to_string(count) + std::string(record ? TailOf(*record) : "");
  if (section) {
    AddItem(id, info, savePriority, GrantTags(record, *section));
  } else {
    AddItem(id, info, SavePriority::Important, std::nullopt);
  }
  // Taking items away raises no badge.
  if (ammount > 0) GenerateItemNotification(id, true);
}

void CustomizationMain::AddItem(const std::string& id, const std::string& info, SavePriority savePriority,
                                const std::optional<std::vector<std::string>>& filters) {
  if (filters) {
    SavingStorage::Save({id, info, *filters}, savePriority, true);
  } else {
    // The given priority is not used here: a write without tags goes out as important, and the
    // `false` leaves the stored tags alone.
    SavingStorage::Save({id, info}, SavePriority::Important, false);
  }
}

void CustomizationMain::AddItems(const std::vector<ItemInfo>& items, SavePriority savePriority) {
  // `records` and `updateFilters` run in parallel, one element each per entry, and go out in a
  // single save.
  std::vector<SaveContainer> records;
  std::vector<bool> updateFilters;
  std::set<std::string> announced;
  for (const ItemInfo& entry : items) {
    const std::optional<SaveContainer> record = SavingStorage::TryGetValue(entry.id);
    SaveContainer changed{entry.id, std::to_string((record ? CountOf(*record) : 0) + entry.ammount) +
                                        std::string(record ? TailOf(*record) : "")};
    if (entry.section) {
      changed.filters = GrantTags(record, *entry.section);
      // One badge per section and call: the first of three new items in a section tries to raise
      // it, and the chain does not name the item.
      if (announced.insert(*entry.section).second) GenerateItemNotification(entry.id, false);
    } else if (record) {
      changed.filters = record->filters;
    }
    records.push_back(std::move(changed));
    updateFilters.push_back(entry.section.has_value());
  }
  if (!records.empty()) SavingStorage::Save(records, updateFilters, savePriority);
}

void CustomizationMain::AddItemForPeriod(const std::string& id, int ammount, float totalHours,
                                         const Section& section, SavePriority savePriority) {
  // Ended copies have to go first, or one whose time is already up would still count as owned and
  // block the new grant.
  UpdateTemporaryItems();
  const std::string timedId = id + std::string(TotalItemsStorage::kTemporarySuffix);
  if (ItemExist(timedId)) return;
  // 1.5 hours become 5400 seconds, counted from the server's time.
  const platform::DateTime end =
      Helpers::ServerTimePinger::GetDateTime().AddSeconds(static_cast<double>(totalHours) * 3600);
  std::vector<std::string> tags;
  if (section) tags.push_back(*section);
  // `UpdateTemporaryItems` finds copies by this tag; without it the end in the record would not be
  // looked at.
  tags.emplace_back(kTemporary);
  // Calls the overload that writes the text as given, so the end is set here and no badge is
  // raised.
  AddItem(timedId, std::to_string(ammount + ItemCount(timedId)) + ";" + end.ToString(), savePriority, tags);
}

void CustomizationMain::RemoveItem(const std::string& id) { SavingStorage::Remove(id); }

void CustomizationMain::RemoveItem(const std::string& id, int ammount) {
  AddItem(id, -ammount, std::nullopt, SavePriority::NotImportant);
  // The lowered count is written first and then read back, so a record that falls to zero or below
  // is dropped and not left behind empty.
  if (ItemCount(id) <= 0) RemoveItem(id);
}

void CustomizationMain::RemoveAndSelectAnother(const SectionItem& baseItem) {
  const std::string section = baseItem.Section();
  // Asked before the removal, after which the record may be gone. Taking the item off first also
  // matters when its count was 2, since the copy that is left would otherwise still be tagged as
  // worn.
  const bool wasSelected = IsSelected(baseItem.id);
  if (wasSelected) DeselectItem(section, baseItem.id);
  RemoveItem(baseItem.id, 1);
  const auto& screen = platform::Slot<CustomizationScreenHooks>();
  if (wasSelected) {
    // What was worn before a time-limited copy comes back when the copy ends.
    for (const std::string& id : GetItems({{section, true}, {std::string(kWornBefore), true}}, false)) {
      if (const std::optional<SectionItem> before = TotalItemsStorage::GetItem(id, true, true);
          before && ItemExist(id)) {
        EquipItem(*before, true);
        // No refresh of the screen here, as `EquipItem` is told to do its own.
        return;
      }
    }
    // The section comes first, and the tabs of an open screen are asked only when it holds
    // nothing. The pick among the candidates is random.
    std::vector<std::string> candidates = GetItems(section, false);
    if (candidates.empty() && screen.ownedItemsOfTabs) candidates = screen.ownedItemsOfTabs();
    if (!candidates.empty()) {
      // The owned id is put on, which for a time-limited copy is not the catalogue's.
      if (const std::optional<SectionItem> other =
              TotalItemsStorage::GetItem(platform::Random().Pick(candidates), true, true)) {
        EquipItem(*other, true);
      }
      return;
    }
  }
  if (screen.refresh) screen.refresh(true);
}

void CustomizationMain::RemoveAndSelectAnother(const std::string& baseItemId) {
  if (const std::optional<SectionItem> item = TotalItemsStorage::GetItem(baseItemId, true, true))
    RemoveAndSelectAnother(*item);
}

Helpers::TimeSpan CustomizationMain::TemporaryTimeLeft(const std::optional<SaveContainer>& saveContainer) {
  if (!saveContainer) return {};
  const std::string_view tail = TailOf(*saveContainer);
  const std::optional<platform::DateTime> end =
      tail.empty() ? std::nullopt : platform::DateTime::Parse(tail.substr(1));
  // A missing record, a record without an end and an unreadable end all give the default span.
  // Otherwise the result is signed: 90 for an end in 90 seconds, -10 for one that passed 10
  // seconds ago.
  if (!end) return {};
  return {end->SecondsSince(Helpers::ServerTimePinger::GetDateTime())};
}

Helpers::TimeSpan CustomizationMain::TemporaryTimeLeft(const std::string& id) {
  return TemporaryTimeLeft(SavingStorage::TryGetValue(id));
}

bool CustomizationMain::SomeTimedItemEnded() {
  // Changes nothing, so it can be polled every second. The limit has to match the one in
  // `UpdateTemporaryItems`, or the poll would start checks that remove nothing or miss an ended
  // copy.
  return std::ranges::any_of(
      SavingStorage::TryGetValues({{std::string(kTemporary), true}}),
      [](const SaveContainer& record) { return TemporaryTimeLeft(record).seconds <= 0; });
}

void CustomizationMain::UpdateTemporaryItems() {
  for (const SaveContainer& record : SavingStorage::TryGetValues({{std::string(kTemporary), true}})) {
    if (TemporaryTimeLeft(record).seconds <= 0) RemoveAndSelectAnother(record.id);
  }
}

std::vector<std::string> CustomizationMain::GetItems(const std::vector<Utility::SaveFilter>& filters,
                                                     bool includeDuplicates) {
  return Ids(SavingStorage::TryGetValues(filters), includeDuplicates);
}

std::vector<std::string> CustomizationMain::GetItems(const std::string& section, bool includeDuplicates) {
  return GetItems({{section, true}}, includeDuplicates);
}

std::vector<std::string> CustomizationMain::GetSelectedItems(bool includeDuplicates) {
  return GetItems({{std::string(kSelected), true}}, includeDuplicates);
}

std::vector<std::string> CustomizationMain::GetSelectedItems(const std::string& section,
                                                             bool includeDuplicates) {
  // Both tags are required, so only the worn records of this section are returned.
  return GetItems({{std::string(kSelected), true}, {section, true}}, includeDuplicates);
}

void CustomizationMain::SelectItem(const std::string& /*groupId*/, const std::string& itemId) {
  std::optional<SaveContainer> record = SavingStorage::TryGetValue(itemId);
  // Only owned items can be worn. Others in the section are not taken off here; callers use
  // `DeselectAll` first to keep one per section.
  if (!record || CountOf(*record) <= 0) return;
  // Stands before the test below, so choosing an item that is already worn clears its badge as
  // well.
  Notification2d::Notification2dManager::DisableChain(itemId);
  if (HasTag(*record, kSelected)) return;
  record->filters.emplace_back(kSelected);
  SavingStorage::Save(*record, SavePriority::NotImportant, true);
}

void CustomizationMain::DeselectItem(const std::string& /*groupId*/, const std::string& itemId) {
  std::optional<SaveContainer> record = SavingStorage::TryGetValue(itemId);
  if (!record || CountOf(*record) <= 0 || !HasTag(*record, kSelected)) return;
  std::erase(record->filters, std::string(kSelected));
  SavingStorage::Save(*record, SavePriority::NotImportant, true);
}

void CustomizationMain::DeselectAll(const std::string& groupId) {
  for (const std::string& id : GetSelectedItems(groupId, false)) DeselectItem(groupId, id);
}

void CustomizationMain::EquipItem(const SectionItem& item, bool refresh) {
  if (item.typeInfo == SectionItemType::kit) {
    EquipKit(item, refresh);
    return;
  }
  const std::string section = item.Section();
  const bool timed = IsTimedId(item.id);
  // Must run before `DeselectAll`, because it reads what is worn now. A timed copy marks the
  // ordinary item it covers and leaves older marks alone: with A worn, timed B and then timed C
  // put on, A keeps the mark and returns when C ends. An ordinary item clears every mark in the
  // section, as the player has chosen anew.
  for (const std::string& id : GetItems(section, false)) {
    const bool worn = IsSelected(id) && !IsTimedId(id);
    if (timed ? worn : true) Tag(id, kWornBefore, timed);
  }
  DeselectAll(section);
  SelectItem(section, item.id);
  // The initializator's check refreshes the screen itself, so `refresh` plays no part for skins.
  if (item.typeInfo == SectionItemType::skin) {
    CustomizationInitializator::Refresh();
  } else if (const auto& screen = platform::Slot<CustomizationScreenHooks>();
             refresh && screen.selectWeapon) {
    screen.selectWeapon(section);
  }
}

void CustomizationMain::EquipKit(const SectionItem& item, bool refresh) {
  // Only the first render option that names an item is used; the others are ignored.
  const auto option = std::ranges::find_if(item.renderOptions, [](const RenderOption& candidate) {
    return std::ranges::any_of(candidate.renderSteps, [](const RenderStep& step) {
      return step.renderType == RenderType::ItemInfo;
    });
  });
  if (option != item.renderOptions.end()) {
    for (const RenderStep& step : option->renderSteps) {
      if (step.renderType == RenderType::ItemInfo) {
        // Split at the first slash: "shoes/boots_1" puts on "boots_1" in section "shoes". Text
        // without a slash is skipped.
        const std::size_t slash = step.renderInfo.find('/');
        if (slash == std::string::npos) continue;
        const std::string section = step.renderInfo.substr(0, slash);
        DeselectAll(section);
        SelectItem(section, step.renderInfo.substr(slash + 1));
        continue;
      }
      const std::optional<std::string> standIn = step.GenerateRenderInfo();
      if (!standIn) continue;
      // Other steps may yield the id of a part, whose section then comes from the catalogue and
      // not from the step.
      if (const std::optional<SectionItem> part = TotalItemsStorage::GetItem(*standIn, true, false)) {
        DeselectAll(part->Section());
        SelectItem(part->Section(), part->id);
      }
    }
  }
  // `SelectItem` does nothing for a part that is not owned, so its section can be bare by now; the
  // check puts a default on there.
  if (refresh) CustomizationInitializator::Refresh();
}

void CustomizationMain::GenerateItemNotification(const std::string& id, bool useId) {
  const std::optional<SectionItem> item = TotalItemsStorage::GetItem(id, true, false);
  // No badge for types outside the list, or for items whose required items are missing.
  if (!item || std::ranges::count(CustomizationConfigs::FullInfoSections(), item->typeInfo) == 0 ||
      !item->RequiredItemsCheck()) {
    return;
  }
  std::string chain = item->typeInfo == SectionItemType::skin ? "customization/skins"
                                                              : "customization/inventory/" + item->Section();
  // For "boots_1" in section "shoes" the chain is "customization/inventory/shoes/boots_1", and
  // without `useId` it stops at the section.
  if (useId) chain += "/" + id;
  Notification2d::Notification2dManager::AddNotificationChain(chain);
}

const std::string& CustomizationMain::LastSection() { return platform::Slot<InventoryState>().lastSection; }

void CustomizationMain::SetLastSection(std::string section) {
  platform::Slot<InventoryState>().lastSection = std::move(section);
}

}  // namespace Customization
