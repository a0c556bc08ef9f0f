#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/server_time_pinger.h"
#include "core/data/catalog/section_item.h"
#include "core/save/store/save_container.h"

namespace Customization {

/// What the inventory asks of the customization screen. While there is none, these are empty.
struct CustomizationScreenHooks {
  std::function<void(bool)> refresh;
  std::function<void(const std::string& section)> selectWeapon;
  std::function<std::vector<std::string>()> ownedItemsOfTabs;  ///< In tab order.
};

/// The item types whose new items get badges.
struct CustomizationConfigs {
  static const std::vector<SectionItemType>& FullInfoSections();
};

/// What the player owns and wears. Each owned id is one record of the save document: its count, then for a
/// time-limited copy (the id with "_temp") ";" and its end; tagged with its section, "selected" while it is
/// worn and "temporary" for a time-limited copy. One item per section is worn.
class CustomizationMain {
 public:
  using Section = std::optional<std::string>;

  /// One entry of a grant of several items.
  struct ItemInfo {
    std::string id;
    int ammount = 1;
    Section section;
  };

  static int ItemCount(const std::string& id);
  static bool ItemExist(const std::string& id);
  static bool IsSelected(const std::string& id);

  /// Without a section the record keeps its tags and goes out at once. A worn item stays worn.
  static void AddItem(const std::string& id, int ammount, const Section& section,
                      Utility::SavePriority savePriority);
  /// Writes the record as given; with `filters` these become its tags.
  static void AddItem(const std::string& id, const std::string& info, Utility::SavePriority savePriority,
                      const std::optional<std::vector<std::string>>& filters);
  static void AddItems(const std::vector<ItemInfo>& items, Utility::SavePriority savePriority);
  /// Nothing while a time-limited copy of the item runs: it is neither extended nor stacked.
  static void AddItemForPeriod(const std::string& id, int ammount, float totalHours, const Section& section,
                               Utility::SavePriority savePriority);
  static void RemoveItem(const std::string& id);
  static void RemoveItem(const std::string& id, int ammount);
  /// Takes one off; when it was worn, another owned item of its section is put on.
  static void RemoveAndSelectAnother(const SectionItem& baseItem);
  static void RemoveAndSelectAnother(const std::string& baseItemId);

  static Helpers::TimeSpan TemporaryTimeLeft(const std::optional<Utility::SaveContainer>& saveContainer);
  static Helpers::TimeSpan TemporaryTimeLeft(const std::string& id);
  /// Takes back the time-limited items whose time is up.
  static void UpdateTemporaryItems();
  static bool SomeTimedItemEnded();  ///< One that `UpdateTemporaryItems` would take away.

  static std::vector<std::string> GetItems(const std::vector<Utility::SaveFilter>& filters,
                                           bool includeDuplicates);
  static std::vector<std::string> GetItems(const std::string& section, bool includeDuplicates);
  static std::vector<std::string> GetSelectedItems(bool includeDuplicates);
  static std::vector<std::string> GetSelectedItems(const std::string& section, bool includeDuplicates);

  static void SelectItem(const std::string& groupId, const std::string& itemId);
  static void DeselectItem(const std::string& groupId, const std::string& itemId);
  static void DeselectAll(const std::string& groupId);
  static void EquipItem(const SectionItem& item, bool refresh);
  static void EquipKit(const SectionItem& item, bool refresh);

  static void GenerateItemNotification(const std::string& id, bool useId);

  static const std::string& LastSection();
  static void SetLastSection(std::string section);
};

}  // namespace Customization
