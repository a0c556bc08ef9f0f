/*
 * Builds the blocks of a list screen from the records that GetSectionItems returns, either for one
 * section at a time or for every tab in turn. A build goes through PrepareSection, which hides the
 * old blocks and empties the section's list, then through DrawBlock for the records, and ends by
 * updating the tabs. `lastSection` is the index of the tab prepared last, and `sectionLists` holds
 * the blocks by section ID; the tab states and the sorting are worked out from these lists.
 */
#include "core/ui/lists/section_filter_manager.h"

#include <algorithm>

#include "core/data/sorted_scriptable.h"
#include "platform/base/log.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(SectionFilterManager);

void SectionFilterManager::Describe(platform::Type<SectionFilterManager>& type) {
  type.Field("content", &SectionFilterManager::content)
      .Field("itemPrefab", &SectionFilterManager::itemPrefab)
      .Field("sectionsFilters", &SectionFilterManager::sectionsFilters)
      .Field("generateType", &SectionFilterManager::generateType)
      .Field("updateSorting", &SectionFilterManager::updateSorting)
      .Field("updateOnStart", &SectionFilterManager::updateOnStart)
      .Field("couroutineLoading", &SectionFilterManager::couroutineLoading)
      .Field("lastSection", &SectionFilterManager::lastSection)
      .Field("startContentItemsCount", &SectionFilterManager::startContentItemsCount)
      .Field("nonDestroyContentObjects", &SectionFilterManager::nonDestroyContentObjects)
      .Field("loadingDataStarted", &SectionFilterManager::loadingDataStarted)
      .Field("loadingDataFinished", &SectionFilterManager::loadingDataFinished)
      .Method("Refresh", &SectionFilterManager::Refresh)
      .Method("SelectFilter", &SectionFilterManager::SelectFilter)
      .Method("TrySortSections", &SectionFilterManager::TrySortSections);
}

void SectionFilterManager::StartScreen() {
  if (updateOnStart) Refresh();
}

void SectionFilterManager::Refresh() {
  switch (generateType) {
    case GenerateType::hideSections:
      if (lastSection >= 0 && lastSection < static_cast<int>(sectionsFilters.size()) &&
          sectionsFilters[lastSection]) {
        GenerateSection(sectionsFilters[lastSection]->sectionID, nullptr, false);
      }
      break;
    case GenerateType::dontHideSections:
      for (const auto& filter : sectionsFilters) {
        // A tab without its own `content` falls back to the shared container in PrepareSection.
        if (filter) GenerateSection(filter->sectionID, filter->content.Get(), false);
      }
      UpdateFiltersUI();
      break;
    case GenerateType::none:
      break;
  }
}

void SectionFilterManager::SelectFilter(SectionFilterBlock* filter) {
  if (!filter) return;
  // A tab that is not listed yet is added first, because PrepareSection looks up the index for
  // `lastSection` in this list. Outside hideSections mode nothing more happens.
  if (std::ranges::none_of(sectionsFilters, [&](const auto& tab) { return tab.Get() == filter; }))
    sectionsFilters.emplace_back(filter);
  if (generateType == GenerateType::hideSections) GenerateSection(filter->sectionID, nullptr, true);
}

void SectionFilterManager::GenerateSection(const std::string& sectionID, platform::SceneObject* Content,
                                           bool force) {
  // `force` marks a call that may stop early: choosing the tab that is already current only
  // updates the selection and keeps its blocks. Refresh passes false to get past this and rebuild.
  if (force && lastSection >= 0 && lastSection < static_cast<int>(sectionsFilters.size()) &&
      sectionsFilters[lastSection] && sectionsFilters[lastSection]->sectionID == sectionID) {
    UpdateSelection();
    return;
  }
  if (couroutineLoading) {
    StartRoutine(GenerateStepwise(sectionID, Content));
    return;
  }
  loadingDataStarted.Invoke();
  Generate(sectionID, GetSectionItems(sectionID), Content);
  UpdateSelection();
  loadingDataFinished.Invoke();
}

void SectionFilterManager::Generate(const std::string& sectionID, const std::vector<std::any>& items,
                                    platform::SceneObject* Content) {
  platform::SceneObject* container = PrepareSection(sectionID, Content);
  sectionItemsCount = static_cast<int>(items.size());
  if (container) {
    for (std::size_t i = 0; i < items.size(); ++i) DrawBlock(sectionID, *container, i, items[i]);
  }
  UpdateFiltersUI();
}

platform::SceneObject* SectionFilterManager::PrepareSection(const std::string& sectionID,
                                                            platform::SceneObject* Content) {
  const auto tab =
      std::ranges::find_if(sectionsFilters, [&](const auto& f) { return f && f->sectionID == sectionID; });
  // -1 when no tab has this ID; in hideSections mode Refresh then builds nothing until a tab is
  // chosen.
  lastSection = tab == sectionsFilters.end() ? -1 : static_cast<int>(tab - sectionsFilters.begin());
  platform::SceneObject* container = Content ? Content : content.Get();
  if (container) {
    // Blocks are hidden, not destroyed, since DrawBlock uses the children again by position.
    // Leading children reserved by `startContentItemsCount` are hidden as well unless
    // `nonDestroyContentObjects` lists them.
    for (platform::SceneObject* child : container->Children()) {
      const bool kept =
          std::ranges::any_of(nonDestroyContentObjects, [&](const auto& o) { return o.Get() == child; });
      if (!kept) child->SetActive(false);
    }
  }
  sectionLists[sectionID] = SectionListInfo();
  return container;
}

void SectionFilterManager::DrawBlock(const std::string& sectionID, platform::SceneObject& container,
                                     std::size_t index, const std::any& item) {
  const std::size_t reserved = static_cast<std::size_t>(std::max(startContentItemsCount, 0));
  // With 2 reserved children and 5 in the container, records 0 to 2 reuse children 2 to 4, and
  // record 3, at position 5, gets a new object from the template.
  const std::size_t position = index + reserved;
  platform::SceneObject* object = nullptr;
  if (position < container.Children().size()) {
    object = container.Children()[position];
  } else if (itemPrefab) {
    object = &itemPrefab.Instantiate(&container);
  }
  SectionBlock* block = object ? object->Get<SectionBlock>() : nullptr;
  // The record is skipped and joins no list, so a section made only of such records counts as
  // empty.
  if (!block) return platform::LogError("<SectionFilterManager> [Generate] a block has no SectionBlock");
  object->SetActive(true);
  block->GenerateUI(item);
  sectionLists[sectionID].blocks.emplace_back(block);
}

// Draws one block per frame. The ID is taken by value and the container through a Ref, since the
// coroutine can run on after its caller has returned; `held` is tested before each block because
// the container may be gone by then.
platform::Routine SectionFilterManager::GenerateStepwise(std::string sectionID,
                                                         platform::Ref<platform::SceneObject> Content) {
  platform::SceneObject* container = PrepareSection(sectionID, Content.Get());
  platform::Ref<platform::SceneObject> held(container);
  loadingDataStarted.Invoke();
  co_await platform::NextFrame();
  const std::vector<std::any> items = GetSectionItems(sectionID);
  sectionItemsCount = 0;
  co_await platform::NextFrame();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (held) DrawBlock(sectionID, *held, i, items[i]);
    ++sectionItemsCount;
    co_await platform::NextFrame();
  }
  // Listeners run before the selection and the tabs are updated here, whereas the direct path in
  // GenerateSection invokes this event last.
  loadingDataFinished.Invoke();
  UpdateSelection();
  UpdateFiltersUI();
}

const SectionFilterManager::SectionListInfo* SectionFilterManager::Section(
    const std::string& sectionID) const {
  const auto found = sectionLists.find(sectionID);
  return found == sectionLists.end() ? nullptr : &found->second;
}

void SectionFilterManager::UpdateFiltersUI() {
  for (std::size_t i = 0; i < sectionsFilters.size(); ++i) {
    SectionFilterBlock* tab = sectionsFilters[i].Get();
    if (!tab) continue;
    const SectionListInfo* built = Section(tab->sectionID);
    // A section that was never built is not reported as empty; one that was built without blocks
    // is.
    const bool empty = built && built->blocks.empty();
    if (generateType == GenerateType::hideSections) {
      const bool current = static_cast<int>(i) == lastSection;
      tab->UpdateFilter(current);
      if (current) tab->IfEmty.Invoke(empty);
    } else {
      tab->IfEmty.Invoke(empty);
    }
  }
}

bool SectionFilterManager::SectionComparer::operator()(const platform::Ref<SectionBlock>& a,
                                                       const platform::Ref<SectionBlock>& b) const {
  // Lower coefficients come first. On a tie without a catalogue item on both sides the two count
  // as equal, and the stable sort keeps their order.
  if (a->SortCoef() != b->SortCoef()) return a->SortCoef() < b->SortCoef();
  if (!a->SectionItemInfo || !b->SectionItemInfo) return false;
  return SortedScriptable::ItemComparer()(*a->SectionItemInfo, *b->SectionItemInfo);
}

// The leading children that are never blocks keep their places ahead of the sorted blocks.
void SectionFilterManager::TrySortSections() {
  if (!updateSorting) return;
  const int reserved = std::max(startContentItemsCount, 0);
  for (const auto& tab : sectionsFilters) {
    if (!tab) continue;
    const auto found = sectionLists.find(tab->sectionID);
    if (found == sectionLists.end() || found->second.blocks.empty()) continue;
    auto& blocks = found->second.blocks;
    // SectionComparer dereferences both sides, so null blocks have to go before the sort.
    std::erase_if(blocks, [](const auto& block) { return !block; });
    std::stable_sort(blocks.begin(), blocks.end(), SectionComparer());
    // With 2 reserved children, the sorted blocks go to sibling places 2, 3, 4 and so on.
    for (std::size_t k = 0; k < blocks.size(); ++k)
      blocks[k]->Object().SetSiblingIndex(static_cast<int>(k) + reserved);
  }
}
