/*
 * Ties the tabs of the cases screen to the inventory, the drop lists and the roulette. A tab's
 * section id serves as the item id of the case and as the key of its drops, so the three must
 * agree. UpdateCasesInfo() brings counts and button up to date, and runs when the screen is
 * enabled, a tab is selected, and a case is opened or its drop granted.
 */
#include "economy/cases/qz_cases_manager.h"

#include "economy/cases/case_opening.h"
#include "economy/cases/roulette_logic.h"
#include "economy/inventory/customization_main.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Marketplace::Roulette {
namespace {

struct CasesScreenSlot {
  platform::Ref<QZCasesManager> instance;
  std::string lastSectionId;
};

}  // namespace

VELTO_COMPONENT(QZCasesManager);

void QZCasesManager::Describe(platform::Type<QZCasesManager>& type) {
  type.Base<SectionFilterManager>()
      .Field("openCaseButton", &QZCasesManager::openCaseButton)
      .Method("TryOpenCase", &QZCasesManager::TryOpenCase)
      .Method("UpdateCasesInfo", &QZCasesManager::UpdateCasesInfo);
}

QZCasesManager* QZCasesManager::Instance() {
  platform::Ref<QZCasesManager>& instance = platform::Slot<CasesScreenSlot>().instance;
  // Looked up again only when the kept reference is empty, as it is at first or once the screen is
  // destroyed.
  if (!instance) instance = platform::Singleton<QZCasesManager>();
  return instance;
}

std::string& QZCasesManager::lastSectionId() { return platform::Slot<CasesScreenSlot>().lastSectionId; }

std::string QZCasesManager::CurrentSection() const {
  // The selected index may be out of range or point at an empty tab; both give an empty id, which
  // TryOpenCase() treats as nothing selected.
  if (lastSection < 0 || lastSection >= static_cast<int>(sectionsFilters.size()) ||
      !sectionsFilters[lastSection])
    return {};
  return sectionsFilters[lastSection]->sectionID;
}

void QZCasesManager::UpdateCasesInfo() {
  for (std::size_t i = 0; i < sectionsFilters.size(); ++i) {
    SectionFilterBlock* tab = sectionsFilters[i].Get();
    if (!tab) continue;
    const int count = Customization::CustomizationMain::ItemCount(tab->sectionID);
    tab->UpdateFilterInfo(std::any(count));
    // Every tab gets its count, but only the selected one decides whether the button can be
    // pressed.
    if (static_cast<int>(i) == lastSection && openCaseButton) openCaseButton->interactable = count > 0;
  }
}

void QZCasesManager::SelectFilter(SectionFilterBlock* filter) {
  // The base makes the selection first, so that the button is then set for the new tab.
  SectionFilterManager::SelectFilter(filter);
  UpdateCasesInfo();
}

std::vector<std::any> QZCasesManager::GetSectionItems(const std::string& sectionID) {
  std::vector<std::any> items;
  // A maximum of 0 asks for the whole list and leaves its order unshuffled.
  for (const DropContainer& drop : RouletteLogic::GetSectionDropItemsList(sectionID, 0)) {
    const SectionItem* item = drop.BaseItem();
    if (!item) continue;
    // Drops of one item, such as coins in several amounts, are told apart by their own names.
    SectionItem shown = *item;
    shown.displayName = drop.displayName();
    items.emplace_back(shown);
  }
  return items;
}

// The case goes onto the roulette, which takes it from the inventory; the counts follow each drop.
void QZCasesManager::TryOpenCase() {
  const std::string section = CurrentSection();
  // The button shows the state of the last refresh, so ownership is checked again here.
  if (section.empty() || Customization::CustomizationMain::ItemCount(section) <= 0) return;
  lastSectionId() = section;
  // The callback runs after the spin, when this screen may be gone, so it holds a reference it can
  // test instead of a bare this.
  const platform::Ref<QZCasesManager> self(this);
  CaseOpening::OpenCase(section, [self] {
    if (self) self->UpdateCasesInfo();
  });
  UpdateCasesInfo();
}

}  // namespace Marketplace::Roulette
