/*
 * Builds the item list of a tab and caches it under the tab's whole section id. The full view
 * walks the active catalogue once for each section name, while the other two views start from the
 * ids that CustomizationMain returns and look each one up. UpdateSelection builds no list: it
 * passes the worn ids to the tiles that already exist. A change in what is owned therefore reaches
 * a cached list only after CleanCashedData.
 */
#include "economy/wardrobe/customization_section_manager.h"

#include <algorithm>

#include "core/data/catalog/total_items_storage.h"
#include "economy/inventory/customization_main.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(CustomizationSectionManager);

void CustomizationSectionManager::Describe(platform::Type<CustomizationSectionManager>& type) {
  type.Base<SectionFilterManager>()
      .Field("showType", &CustomizationSectionManager::showType)
      .Field("showDuplicates", &CustomizationSectionManager::showDuplicates)
      .Method("CleanCashedData", &CustomizationSectionManager::CleanCashedData)
      .Method("ShowCurrent", &CustomizationSectionManager::ShowCurrent);
}

std::vector<std::any>& CustomizationSectionManager::CalculateWithEmty(std::vector<std::any>& list) {
  const std::size_t size = list.size();
  // The list is changed in place: 4 entries grow to 9, 10 grow to 12, and 12 or more stay as they
  // are. The added entries are empty std::any values, which the tiles take as blank.
  const std::size_t wanted = size <= 9 ? 9 : size <= 11 ? 12 : size;
  list.resize(wanted);
  return list;
}

void CustomizationSectionManager::CleanCashedData() {
  SectionFilterManager::CleanCashedData();
  CashedData.clear();
}

std::vector<std::any> CustomizationSectionManager::GetSectionItems(const std::string& sectionID) {
  // The key holds neither showType nor showDuplicates, so after changing one of them the cache
  // must be cleared before the new setting shows.
  if (const auto cached = CashedData.find(sectionID); cached != CashedData.end()) return cached->second;
  std::vector<std::any> list;
  const std::vector<std::string> names = platform::Split(sectionID, ';');
  if (showType == ShowType::All) {
    for (const std::string& name : names) {
      for (const SectionItem& item : TotalItemsStorage::ActiveItems()) {
        const bool listed = std::ranges::find(item.belongedSection, name) != item.belongedSection.end();
        if (!listed || !item.RequiredItemsCheck()) continue;
        // A rented copy that runs is listed as owned, in the place of its item unless that is owned too.
        const std::string timedId = item.id + std::string(TotalItemsStorage::kTemporarySuffix);
        // Owning just the timed copy lists that copy alone, owning both lists the copy and then
        // the item, and owning neither lists the plain item.
        if (CustomizationMain::ItemExist(timedId)) {
          if (const std::optional<SectionItem> copy = TotalItemsStorage::GetItem(timedId, true, true))
            list.emplace_back(*copy);
          if (!CustomizationMain::ItemExist(item.id)) continue;
        }
        list.emplace_back(item);
      }
    }
  } else {
    std::vector<std::any> timed;
    std::vector<std::any> others;
    for (const std::string& name : names) {
      const std::vector<std::string> ids = showType == ShowType::OnlyAvailable
                                               ? CustomizationMain::GetItems(name, showDuplicates)
                                               : CustomizationMain::GetSelectedItems(name, showDuplicates);
      for (const std::string& id : ids) {
        // An id that the catalogue no longer lists as active is left out.
        const std::optional<SectionItem> item = TotalItemsStorage::GetItem(id, true, true);
        if (!item || !item->RequiredItemsCheck()) continue;
        (item->TemporaryItem ? timed : others).emplace_back(*item);
      }
    }
    // Timed copies go ahead of the rest across all section names, and each of the two parts keeps
    // the order in which its ids came.
    list = std::move(timed);
    list.insert(list.end(), others.begin(), others.end());
  }
  CashedData[sectionID] = list;
  return list;
}

void CustomizationSectionManager::UpdateSelection() {
  if (lastSection < 0 || lastSection >= static_cast<int>(sectionsFilters.size())) return;
  const SectionFilterBlock* tab = sectionsFilters[static_cast<std::size_t>(lastSection)];
  if (!tab) return;
  // The ids are wrapped in a std::any once and shared by all tiles. Their type has to stay a
  // vector of strings, which is what Refresh of a tile expects.
  const std::any worn = CustomizationMain::GetSelectedItems(tab->sectionID, false);
  if (const SectionListInfo* built = Section(tab->sectionID)) {
    for (SectionBlock* block : built->blocks) {
      if (block) block->Refresh(worn);
    }
  }
}

void CustomizationSectionManager::ShowCurrent() {
  const auto tab =
      std::ranges::find_if(sectionsFilters, [](const platform::Ref<SectionFilterBlock>& candidate) {
        return candidate && candidate->sectionID == CustomizationMain::LastSection();
      });
  // A last section that matches no tab falls back to the first one; with no tabs, or an unset
  // first tab, nothing is built.
  if (tab != sectionsFilters.end()) {
    GenerateSection((*tab)->sectionID, nullptr, false);
  } else if (!sectionsFilters.empty() && sectionsFilters.front()) {
    GenerateSection(sectionsFilters.front()->sectionID, nullptr, false);
  }
}

}  // namespace Customization
