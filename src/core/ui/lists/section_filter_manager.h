#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/ui/lists/section_block.h"
#include "core/ui/lists/section_filter_block.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/routine.h"

/// The tabbed list that every list screen specialises: it asks for the items of a tab and shows one block
/// for each, reusing the blocks of a container by position before it makes new ones.
class SectionFilterManager : public platform::Component {
 public:
  enum class GenerateType { hideSections, dontHideSections, none };

  /// The blocks built for a section, in order.
  struct SectionListInfo {
    std::vector<platform::Ref<SectionBlock>> blocks;
  };

  /// The order of a tab's blocks: by `SortCoef`, then by their items' own order.
  struct SectionComparer {
    bool operator()(const platform::Ref<SectionBlock>& a, const platform::Ref<SectionBlock>& b) const;
  };

  static void Describe(platform::Type<SectionFilterManager>& type);

  void OnStart() override { StartScreen(); }

  virtual void Refresh();
  virtual void CleanCashedData() { lastSection = -1; }
  /// Builds when `updateOnStart`; specialisations also call it to rebuild after their data changed.
  virtual void StartScreen();
  virtual void SelectFilter(SectionFilterBlock* filter);
  virtual std::vector<std::any> GetSectionItems(const std::string& /*sectionID*/) { return {}; }
  virtual void UpdateSelection() {}

  /// `Content` null means the shared container.
  void GenerateSection(const std::string& sectionID, platform::SceneObject* Content, bool force);
  void Generate(const std::string& sectionID, const std::vector<std::any>& items,
                platform::SceneObject* Content);
  void TrySortSections();
  void UpdateFiltersUI();

  const SectionListInfo* Section(const std::string& sectionID) const;

  platform::Ref<platform::SceneObject> content;
  platform::Template itemPrefab;
  std::vector<platform::Ref<SectionFilterBlock>> sectionsFilters;
  GenerateType generateType = GenerateType::hideSections;
  bool updateSorting = false;
  bool updateOnStart = true;
  bool couroutineLoading = false;
  int lastSection = 0;
  int startContentItemsCount = 1;  ///< Leading children of a container that are never blocks.
  std::vector<platform::Ref<platform::SceneObject>> nonDestroyContentObjects;
  platform::Event<> loadingDataStarted;
  platform::Event<> loadingDataFinished;
  int sectionItemsCount = 0;

 private:
  platform::SceneObject* PrepareSection(const std::string& sectionID, platform::SceneObject* Content);
  void DrawBlock(const std::string& sectionID, platform::SceneObject& container, std::size_t index,
                 const std::any& item);
  platform::Routine GenerateStepwise(std::string sectionID, platform::Ref<platform::SceneObject> Content);

  std::map<std::string, SectionListInfo> sectionLists;
};
