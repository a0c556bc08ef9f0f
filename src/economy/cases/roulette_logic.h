#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/cases/roulette_storage.h"

namespace Marketplace::Roulette {

/// Which drops a case has, and the draw of one by weight.
class RouletteLogic {
 public:
  /// With `maxCount` 0 or less the case's whole list; else at most that many, in a fresh random order
  /// that the whole list then keeps.
  static std::vector<DropContainer> GetSectionDropItemsList(const std::string& sectionID, int maxCount);
  /// `previousItem` when there is one, else a draw from the case. Null when no drop has a weight.
  static std::optional<DropContainer> CountDrop(const std::string& blockId,
                                                const std::optional<DropContainer>& previousItem);
  static std::vector<DropContainer> GetDefaultItems(const std::string& blockId);
  static DropContainer CalculateDropItem(DropContainer startValue,
                                         const std::vector<DropContainer>& defaultValues);
  static bool DropContainerBelongToSection(const DropContainer& item, const std::string& sectionID);
  static bool UserHaveItem(const DropContainer& info);
};

}  // namespace Marketplace::Roulette
