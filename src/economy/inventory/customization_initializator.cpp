/*
 * Repairs the inventory in one pass, `Check`, which runs at the start, on `Refresh` and when a
 * timed copy has ended. The pass goes in a fixed order: ended copies leave first, then items that
 * the catalogue no longer offers, and only then are starting items granted and defaults put on, so
 * that the last step sees which sections were left bare. `CustomizationMain` does the actual
 * changes and calls `Refresh` back after skins and kits.
 */
#include "economy/inventory/customization_initializator.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/log/debugger.h"
#include "core/save/store/saving_storage.h"
#include "economy/cases/roulette_logic.h"
#include "economy/inventory/customization_main.h"
#include "platform/base/names.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {
namespace {

// Needs both the suffix and time left, so an ended copy is judged like an ordinary id and fails
// the catalogue comparison.
bool StillRuns(const std::string& id) {
  return id.ends_with(TotalItemsStorage::kTemporarySuffix) &&
         CustomizationMain::TemporaryTimeLeft(id).seconds > 0;
}

}  // namespace

VELTO_COMPONENT(CustomizationInitializator);

void CustomizationInitializator::ItemContainer::Describe(platform::Type<ItemContainer>& type) {
  type.Field("id", &ItemContainer::id)
      .Field("ammount", &ItemContainer::ammount)
      .Field("selected", &ItemContainer::selected);
}

void CustomizationInitializator::Describe(platform::Type<CustomizationInitializator>& type) {
  type.Field("startItems", &CustomizationInitializator::startItems)
      .Field("checkSections", &CustomizationInitializator::checkSections)
      .Method("Refresh", &CustomizationInitializator::Refresh);
}

CustomizationInitializator* CustomizationInitializator::Instance() {
  return platform::Singleton<CustomizationInitializator>();
}

void CustomizationInitializator::OnStart() {
  CustomDebugger::Debugger::Log("<CustomizationInitializator> [Start]");
  Refresh();
  for (const SectionItem& item : TotalItemsStorage::ActiveItems()) {
    if (item.typeInfo == SectionItemType::lootbox)
      Marketplace::Roulette::RouletteLogic::GetSectionDropItemsList(item.id, -1);
  }
}

void CustomizationInitializator::OnUpdate() {
  // With frames of 0.4 s the sum reaches 1.2 on the third one and the sweep runs then. The rest is
  // dropped, so one long frame causes one sweep and not several.
  sinceSweep_ += platform::Time::Delta();
  if (sinceSweep_ < 1) return;
  sinceSweep_ = 0;
  if (CustomizationMain::SomeTimedItemEnded()) Check();
}

void CustomizationInitializator::Refresh() {
  if (CustomizationInitializator* initializator = Instance()) initializator->Check();
}

void CustomizationInitializator::Check() {
  const Utility::SavingStorage::GivenByTheGame given;
  // This can enter `Check` again: when an ended skin is replaced, `EquipItem` calls `Refresh`.
  CustomizationMain::UpdateTemporaryItems();
  for (const SectionItemType section : checkSections) {
    for (const std::string& id :
         CustomizationMain::GetItems(std::string(platform::EnumName(section)), false)) {
      // A running time-limited copy names its item with a suffix that no catalogue id has.
      const bool offered = StillRuns(id)
                               ? TotalItemsStorage::GetItem(id, true, false).has_value()
                               : std::ranges::any_of(TotalItemsStorage::ActiveItems(),
                                                     [&](const SectionItem& item) { return item.id == id; });
      if (!offered) CustomizationMain::RemoveItem(id);
    }
  }
  for (const ItemContainer& entry : startItems) {
    const std::optional<SectionItem> item = TotalItemsStorage::GetItem(entry.id, true, false);
    // The lookup may answer with an item of another id; such an entry is passed over.
    if (!item || item->id != entry.id) continue;
    const std::string section = item->Section();
    // Grants only what is missing altogether. An entry with an amount of 3 does not top up a
    // player who still owns 1.
    if (!CustomizationMain::ItemExist(item->id))
      CustomizationMain::AddItem(item->id, entry.ammount, section, Utility::SavePriority::NotImportant);
    // Put on only where nothing valid is worn, so that a section never wears two.
    if (entry.selected && item->RequiredItemsCheck() && !CheckSelected(*item) &&
        CustomizationMain::GetSelectedItems(section, false).empty()) {
      CustomizationMain::SelectItem(section, item->id);
    }
  }
  if (const auto& screen = platform::Slot<CustomizationScreenHooks>(); screen.refresh) screen.refresh(true);
}

bool CustomizationInitializator::CheckSelected(const SectionItem& t) {
  const std::string section = t.Section();
  const std::vector<std::string> worn = CustomizationMain::GetSelectedItems(section, false);
  if (worn.empty()) return false;
  bool valid = true;
  for (const std::string& id : worn) {
    const std::optional<SectionItem> item = TotalItemsStorage::GetItem(id, true, false);
    // Every worn item is examined, even after a failure, so that all the invalid ones come off in
    // one call.
    if (item && !item->RequiredItemsCheck()) {
      CustomizationMain::DeselectItem(section, id);
      valid = false;
    }
  }
  return valid;
}

}  // namespace Customization
