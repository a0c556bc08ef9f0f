/*
 * Turns a catalogue item and an amount into an entry for a reward list, with the amount worked
 * into the name. The soft currency gets special treatment: a singular name for one coin and an
 * icon that grows with the amount.
 */
#include "core/data/catalog/reward_container.h"

#include "platform/scene/types/type.h"

namespace MapsSystem {

void RewardInfo::Describe(platform::Type<RewardInfo>& type) {
  type.Field("itemId", &RewardInfo::itemId)
      .Field("ammount", &RewardInfo::ammount)
      .Field("firstFinish", &RewardInfo::firstFinish);
}

}  // namespace MapsSystem

namespace UI::Messages {
namespace {

// One coin is "1 Coin": the catalogue names the currency as its amounts read.
std::string Singular(const std::string& name) {
  // A name that is just "s" stays whole, so the result is never emptied.
  return name.size() > 1 && name.back() == 's' ? name.substr(0, name.size() - 1) : name;
}

}  // namespace

std::string RewardContainer::ExperienceName(int ammount) { return "+" + std::to_string(ammount) + " XP"; }

// Type, rarity, description and pop-up ids are not copied and keep their defaults.
RewardContainer::RewardContainer(const SectionItem& item, int ammount) {
  active = true;
  belongedSection = {"all"};
  id = item.id;
  iconGenerateType = item.iconGenerateType;
  iconType = item.iconType;
  iconName = item.iconName;
  const bool coins = item.typeInfo == SectionItemType::currency && item.id == "soft";
  if (ammount >= 2) {
    displayName = std::to_string(ammount) + " " + item.displayName;
  } else {
    displayName = coins ? "1 " + Singular(item.displayName) : item.displayName;
  }
  if (!coins) return;
  // Each bound belongs to the next larger icon: 99 is still medium, 100 is big and 300 is max.
  // This replaces the icon copied from the item above.
  if (ammount < 100) {
    iconName = "b_coins_medium";
  } else if (ammount < 200) {
    iconName = "b_coins_big";
  } else if (ammount < 300) {
    iconName = "b_coins_huge";
  } else {
    iconName = "b_coins_max";
  }
}

}  // namespace UI::Messages
