#pragma once

#include "core/ui/lists/section_filter_manager.h"

namespace UI::Messages {

/// A list of case products whose tiles offer the case for sale while none is owned, and open it once one
/// is: every frame each tile of the first tab shows its "CostField" and "ShopButton", or its "Open",
/// "OpenButton" and "AmmountField" with the owned count.
class CasesWindow : public SectionFilterManager {
 public:
  static void Describe(platform::Type<CasesWindow>& type);

  /// As the market screen in use lists them.
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void OnUpdate() override;
};

}  // namespace UI::Messages
