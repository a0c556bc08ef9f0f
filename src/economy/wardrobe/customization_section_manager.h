#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/ui/lists/section_filter_manager.h"

namespace Customization {

/// The list of a customization tab: every item of its sections, or only the owned or worn ones. A tab's
/// section id may name several sections, separated by ';'. Lists are kept until `CleanCashedData`.
class CustomizationSectionManager : public SectionFilterManager {
 public:
  enum class ShowType { All, OnlyAvailable, OnlySelected };

  static void Describe(platform::Type<CustomizationSectionManager>& type);
  /// Pads a short list with blank entries to fill whole rows of a 3 by 3 or 4 by 3 grid.
  static std::vector<std::any>& CalculateWithEmty(std::vector<std::any>& list);

  void CleanCashedData() override;
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void UpdateSelection() override;
  /// Builds the tab of the group that the customization screen shows, or the first tab.
  void ShowCurrent();

  ShowType showType = ShowType::All;
  bool showDuplicates = false;
  std::map<std::string, std::vector<std::any>> CashedData;
};

}  // namespace Customization
