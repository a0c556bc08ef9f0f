#pragma once

#include "core/ui/lists/section_block.h"
#include "core/ui/lists/section_filter_block.h"

namespace Marketplace::Roulette {

/// A drop shown in a list: its catalogue item, with a star in the item's rarity colour.
class QZCaseBlock : public SectionBlock {
 public:
  static void Describe(platform::Type<QZCaseBlock>& type);
  /// `info` holds a `SectionItem`.
  void GenerateUI(const std::any& info) override;

  platform::Ref<platform::Image> starIcon;
};

/// A tab of the cases screen: one kind of case, with how many of it are owned.
class CaseSelectFitler : public SectionFilterBlock {
 public:
  static void Describe(platform::Type<CaseSelectFitler>& type);
  /// `info` holds the owned count.
  void UpdateFilterInfo(const std::any& info) override;

  platform::Ref<platform::Text> casesAmmount;
};

}  // namespace Marketplace::Roulette
