#pragma once

#include "core/data/catalog/section_item.h"

namespace UI::Messages {

/// A reward as a list shows it: the item with its amount in the name, and coins that grow with the amount.
class RewardContainer : public SectionItem {
 public:
  RewardContainer() = default;
  RewardContainer(const SectionItem& item, int ammount);
};

}  // namespace UI::Messages
