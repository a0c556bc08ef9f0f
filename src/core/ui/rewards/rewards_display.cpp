/*
 * Turns the rewards of a finish into rows for a section list. UpdateDisplay passes each reward
 * through the installed rewardParse hook, keeps the entries and starts the base screen;
 * GetSectionItems then hands those entries out, whatever section is asked for.
 */
#include "core/ui/rewards/rewards_display.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/ui/rewards/reward_hooks.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {

RewardHooks::RewardHooks()
    : rewardParse([](const MapsSystem::RewardInfo& reward, bool) -> std::optional<RewardContainer> {
        if (auto item = Customization::TotalItemsStorage::GetItem(reward.itemId, true, false))
          return RewardContainer(*item, reward.ammount);
        // Reached only when the catalogue has no such item, so a catalogue item whose id contains
        // "rank" is shown as itself.
        if (reward.itemId.find("rank") == std::string::npos) return std::nullopt;
        RewardContainer experience;
        experience.id = "exp";
        experience.belongedSection = {"all"};
        experience.iconGenerateType = Utility::IconGenerateType::fromAtlas;
        experience.iconType = Utility::IconType::UIElements;
        experience.iconName = "star";
        experience.displayName = RewardContainer::ExperienceName(reward.ammount);
        return experience;
      }) {}

VELTO_COMPONENT(RewardsDisplay);

void RewardsDisplay::Describe(platform::Type<RewardsDisplay>& type) { type.Base<SectionFilterManager>(); }

std::vector<std::any> RewardsDisplay::GetSectionItems(const std::string& /*sectionID*/) {
  std::vector<std::any> items;
  for (const RewardContainer& reward : tempRewards) items.emplace_back(BaseItem(reward));
  return items;
}

void RewardsDisplay::UpdateDisplay(const std::vector<MapsSystem::RewardInfo>& rewards) {
  std::vector<RewardContainer> shown;
  const auto& parse = platform::Slot<RewardHooks>().rewardParse;
  for (const MapsSystem::RewardInfo& reward : rewards) {
    // A reward without an entry is left out, so the list can be shorter than the rewards given.
    if (auto entry = parse(reward, false)) shown.push_back(std::move(*entry));
  }
  tempRewards = std::move(shown);
  // The call names the base class because this class's own StartScreen does nothing.
  SectionFilterManager::StartScreen();
}

}  // namespace UI::Messages
