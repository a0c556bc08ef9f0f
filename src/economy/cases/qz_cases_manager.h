#pragma once

#include "core/ui/lists/section_filter_manager.h"
#include "platform/ui/controls/button.h"

namespace Marketplace::Roulette {

/// The cases screen: a tab for each kind of case with the number owned, what the case can give, and a
/// control that opens one of the current kind on the roulette.
class QZCasesManager : public SectionFilterManager {
 public:
  static void Describe(platform::Type<QZCasesManager>& type);
  /// The screen among the active objects, kept until it is destroyed.
  static QZCasesManager* Instance();
  /// The kind of case opened last.
  static std::string& lastSectionId();

  void UpdateCasesInfo();
  void SelectFilter(SectionFilterBlock* filter) override;
  /// The drops of the case that the tab names, as catalogue items.
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void TryOpenCase();

  void OnEnable() override { UpdateCasesInfo(); }

  platform::Ref<platform::Button> openCaseButton;

 private:
  std::string CurrentSection() const;
};

}  // namespace Marketplace::Roulette
