#pragma once

#include <string>
#include <vector>

#include "core/data/catalog/section_item.h"
#include "core/events/bool_event_group.h"
#include "core/ui/lists/section_filter_block.h"
#include "economy/wardrobe/selected_items_controller.h"

namespace Marketplace::Roulette {
class QZRouleteUI;
}

namespace Customization {

/// The customization screen: the player's figure in what is worn, a tab for each group and, per tab, the
/// items as tiles, from which the player inspects, equips, sells and opens cases.
class CustomizationUI : public SelectedItemsController {
 public:
  static void Describe(platform::Type<CustomizationUI>& type);

  static CustomizationUI* Instance();
  /// Made from the template "CaseOpenPanel" on the pop-up canvas on first use; none without either.
  static Marketplace::Roulette::QZRouleteUI* OpenPanel();
  /// Brings every customization view up to date.
  static void Refresh(bool important);
  /// Opens one owned case on the panel; a case is taken only once the panel is there to open it.
  static void OpenCase(const std::string& id);
  static void InspectItem(const SectionItem& item);

  void SelectWeapon(const std::string& group);
  void UpdateSelected();
  void UpdateFitlers();
  void CloseDropdown();
  /// Opens on the group shown last, or on the first tab when that is none of its own.
  void OnStart() override;

  std::vector<platform::Ref<SectionFilterBlock>> weaponSections;
  Helpers::BoolEventGroup onRefresh;
};

}  // namespace Customization
