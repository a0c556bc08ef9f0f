#pragma once

#include <string>

#include "core/data/catalog/section_item.h"

namespace MapsSystem {

/// One reward of a map finish: an amount of a catalogue item, or experience for an id with "rank".
struct RewardInfo {
  static void Describe(platform::Type<RewardInfo>& type);

  std::string itemId;
  int ammount = 0;
  bool firstFinish = false;  ///< Given on the first finish only; else on the repeats only.
};

}  // namespace MapsSystem

namespace UI::Messages {

/// A reward as a list shows it: the item's icon, and its name after the amount.
class RewardContainer : public SectionItem {
 public:
  RewardContainer() = default;
  RewardContainer(const SectionItem& item, int ammount);

  /// The experience entry's name: what a finish brings, such as "+1 XP".
  static std::string ExperienceName(int ammount);
};

}  // namespace UI::Messages
