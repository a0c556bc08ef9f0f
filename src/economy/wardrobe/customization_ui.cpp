#include "economy/wardrobe/customization_ui.h"

#include <algorithm>

#include "core/ui/messages/message_manager.h"
#include "economy/inventory/customization_main.h"
#include "economy/wardrobe/customization_drop_down.h"
#include "economy/wardrobe/customization_equiped_inspector.h"
#include "economy/wardrobe/items_info_display.h"
#include "platform/scene/app.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {
namespace {

struct PanelState {
  platform::Ref<platform::SceneObject> panel;
  CaseOpenPanel* opener = nullptr;  ///< A component of `panel`, valid while it lives.
};

}  // namespace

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

CaseOpenPanel* CustomizationUI::OpenPanel() {
  PanelState& state = platform::Slot<PanelState>();
  if (state.panel && !state.panel->Doomed()) return state.opener;
  state = {};
  platform::SceneObject* canvas = UI::Messages::MessageManager::MesCanvas();
  const platform::Template made = platform::Template::Load("CaseOpenPanel");
  if (!canvas || !made) return nullptr;
  platform::SceneObject& panel = made.Instantiate(canvas);
  for (platform::Component* component : panel.GetAllBelow<platform::Component>(true)) {
    if (auto* opener = dynamic_cast<CaseOpenPanel*>(component)) {
      state = {&panel, opener};
      return opener;
    }
  }
  panel.Destroy();
  return nullptr;
}

void CustomizationUI::Refresh(bool important) {
  if (CustomizationUI* screen = Instance()) {
    screen->UpdateSelected();
    screen->UpdateFitlers();
    screen->onRefresh.Invoke(important);
  }
  for (CustomizationEquipedInspector* figure : CustomizationEquipedInspector::Following()) figure->Generate();
  for (ItemsInfoDisplay* display : platform::FindAll<ItemsInfoDisplay>()) display->Count();
}

void CustomizationUI::SelectWeapon(const std::string& group) {
  if (std::ranges::any_of(weaponSections,
                          [&](SectionFilterBlock* tab) { return tab && tab->sectionID == group; })) {
    CustomizationMain::SetLastSection(group);
  }
  Refresh(false);
}

void CustomizationUI::UpdateSelected() {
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

void CustomizationUI::OpenCase(const std::string& id) {
  if (CustomizationMain::ItemCount(id) <= 0) return;
  CaseOpenPanel* panel = OpenPanel();
  if (!panel) return;
  CustomizationMain::AddItem(id, -1, std::nullopt, Utility::SavePriority::NotImportant);
  panel->Initialize(
      id, [id] { OpenCase(id); }, [] { Refresh(true); });
}

void CustomizationUI::InspectItem(const SectionItem& item) {
  UI::Messages::MessageManager::GenerateMessage(item.displayName, item.description, {}, [] {}, 0,
                                                "CustomizationInspector", {item});
}

}  // namespace Customization
