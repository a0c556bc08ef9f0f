/*
 * Turns a catalogue item and an amount into one list entry by copying the item's look and then
 * adjusting its icon and name.
 */
#include "core/ui/rewards/reward_container.h"

namespace UI::Messages {

RewardContainer::RewardContainer(const SectionItem& item, int ammount) {
  active = true;
  belongedSection = {"all"};
  id = item.id;
  iconName = item.iconName;
  iconGenerateType = item.iconGenerateType;
  iconType = item.iconType;
  typeInfo = item.typeInfo;
  const bool soft = item.id.find("soft") != std::string::npos;
  if (soft) {
    // The largest bound is tested first: 250 fails 300, passes 200 and gets the huge icon.
    if (ammount >= 300)
      iconName = "b_coins_max";
    else if (ammount >= 200)
      iconName = "b_coins_huge";
    else if (ammount >= 100)
      iconName = "b_coins_big";
    else
      iconName = "b_coins_medium";
  }
  // Coins carry a number even for a single one; other items do so from 2 on.
  if (ammount >= 2)
    displayName = std::to_string(ammount) + " " + item.displayName;
  else if (soft)
    displayName = "1 " + item.displayName;
  else
    displayName = item.displayName;
}

}  // namespace UI::Messages
