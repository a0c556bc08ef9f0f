/*
 * Keeps the customization screen and the views around it in step with the player's selection.
 * Selecting a tab stores its group as the last section and then calls Refresh, which dresses the
 * screen's model, marks the matching tab and raises onRefresh. Case opening, closing a dropdown
 * and inspecting an item are passed on to the classes that do the work.
 */
#include "economy/wardrobe/customization_ui.h"

#include <algorithm>

#include "core/ui/messages/message_manager.h"
#include "economy/cases/case_opening.h"
#include "economy/inventory/customization_main.h"
#include "economy/wardrobe/customization_drop_down.h"
#include "economy/wardrobe/customization_equiped_inspector.h"
#include "economy/wardrobe/items_info_display.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {
VELTO_COMPONENT(CustomizationUI);

void CustomizationUI::Describe(platform::Type<CustomizationUI>& type) {
  type.Base<SelectedItemsController>()
      .Field("weaponSections", &CustomizationUI::weaponSections)
      .Field("onRefresh", &CustomizationUI::onRefresh)
      .Method("SelectWeapon", &CustomizationUI::SelectWeapon)
      .Method("UpdateSelected", &CustomizationUI::UpdateSelected)
      .Method("UpdateFitlers", &CustomizationUI::UpdateFitlers)
      .Method("CloseDropdown", &CustomizationUI::CloseDropdown)
      .Method("OpenCase", &CustomizationUI::OpenCase);
}

CustomizationUI* CustomizationUI::Instance() { return platform::Singleton<CustomizationUI>(); }

Marketplace::Roulette::QZRouleteUI* CustomizationUI::OpenPanel() {
  return Marketplace::Roulette::CaseOpening::OpenPanel();
}

void CustomizationUI::Refresh(bool important) {
  // The screen may be absent, and its part is then skipped. The figures that follow the player and
  // the item counters are updated either way.
  if (CustomizationUI* screen = Instance()) {
    screen->UpdateSelected();
    screen->UpdateFitlers();
    screen->onRefresh.Invoke(important);
  }
  for (CustomizationEquipedInspector* figure : CustomizationEquipedInspector::Following()) figure->Generate();
  for (ItemsInfoDisplay* display : platform::FindAll<ItemsInfoDisplay>()) display->Count();
}

void CustomizationUI::SelectWeapon(const std::string& group) {
  // A group that belongs to no tab leaves the last section unchanged, though the views are still
  // refreshed.
  if (std::ranges::any_of(weaponSections,
                          [&](SectionFilterBlock* tab) { return tab && tab->sectionID == group; })) {
    CustomizationMain::SetLastSection(group);
  }
  Refresh(false);
}

void CustomizationUI::OnStart() {
  // A stored section is kept if one of the tabs has it, otherwise the first tab takes over. This
  // comes before Refresh, because UpdateFitlers compares each tab with the stored section.
  const bool known = std::ranges::any_of(weaponSections, [](SectionFilterBlock* tab) {
    return tab && tab->sectionID == CustomizationMain::LastSection();
  });
  if (!known && !weaponSections.empty() && weaponSections.front()) {
    CustomizationMain::SetLastSection(weaponSections.front()->sectionID);
  }
  Refresh(false);
}

void CustomizationUI::UpdateSelected() {
  // Items are deactivated before generating, so that a piece from the earlier selection does not
  // stay on beside the new one.
  for (CustomizableItem* item : myItems) {
    if (item) item->Deactivate();
  }
  Generate();
}

void CustomizationUI::UpdateFitlers() {
  for (SectionFilterBlock* tab : weaponSections) {
    if (tab) tab->UpdateFilter(tab->sectionID == CustomizationMain::LastSection());
  }
}

void CustomizationUI::CloseDropdown() { CustomizationDropDown::CloseLast(); }

// The case is taken only once the panel stands ready to open it, and the views refresh after each drop.
void CustomizationUI::OpenCase(const std::string& id) { Marketplace::Roulette::CaseOpening::OpenCase(id); }

void CustomizationUI::InspectItem(const SectionItem& item) {
  // The item travels as argument 0 of the pop-up named here, which is where
  // CustomizationInspector::UpdateFunctionality reads it.
  UI::Messages::MessageManager::GenerateMessage(item.displayName, item.description, {}, [] {}, 0,
                                                "CustomizationInspector", {item});
}

}  // namespace Customization
