#pragma once

#include <vector>

#include "core/data/catalog/section_item_base.h"

namespace Marketplace::Roulette {

/// A thing that a case can give. It belongs to every case that its catalogue item lists among its sections.
class DropContainer : public SectionItemBase {
 public:
  static void Describe(platform::Type<DropContainer>& type);

  bool isDefault = false;
  int probability = 1;  ///< The weight; 0 or less is never drawn.
};

/// The drops of all cases.
class RouletteStorage : public SortedScriptable {
 public:
  static void Describe(platform::Type<RouletteStorage>& type);
  static RouletteStorage& Storage();
  static const std::vector<DropContainer>& Items() { return Storage().dropItems; }

  void Sort() override { SortItems(dropItems); }

  std::vector<DropContainer> dropItems;
};

}  // namespace Marketplace::Roulette
