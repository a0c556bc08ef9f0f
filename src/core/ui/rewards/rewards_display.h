#pragma once

#include <vector>

#include "core/data/catalog/reward_container.h"
#include "core/ui/lists/section_filter_manager.h"

namespace UI::Messages {

/// A list of rewards: an item, an amount and an icon on each row. Showing them grants nothing.
class RewardsDisplay : public SectionFilterManager {
 public:
  static void Describe(platform::Type<RewardsDisplay>& type);

  /// Nothing is shown before the first `UpdateDisplay`.
  void StartScreen() override {}
  std::vector<std::any> GetSectionItems(const std::string& sectionID) override;
  void UpdateDisplay(const std::vector<MapsSystem::RewardInfo>& rewards);

  const std::vector<RewardContainer>& Rewards() const { return tempRewards; }

 private:
  std::vector<RewardContainer> tempRewards;
};

}  // namespace UI::Messages
