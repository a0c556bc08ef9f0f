/*
 * Connects one reward of the catalogue to scene events. The reward is looked up by id on first use
 * and kept as a copy, while its progress lives in the save, so the copy and the catalogue entry
 * share one counter. Adding progress and claiming both end in Refresh, which sends the current
 * state to the listeners.
 */
#include "economy/rewards/progress_container.h"

#include "economy/main_kwip_manager.h"
#include "economy/market/qz_marketplace_ui.h"
#include "platform/scene/types/type.h"

namespace RewardsSystem {

VELTO_COMPONENT(ProgressContainer);

void ProgressContainer::Describe(platform::Type<ProgressContainer>& type) {
  type.Field("id", &ProgressContainer::id)
      .Field("onRewardInfoUpdate", &ProgressContainer::onRewardInfoUpdate)
      .Field("onProgressInfoUpdate", &ProgressContainer::onProgressInfoUpdate)
      .Field("progressBeforeUpdate", &ProgressContainer::progressBeforeUpdate)
      .Field("progressAfterUpdate", &ProgressContainer::progressAfterUpdate)
      .Field("ifReady", &ProgressContainer::ifReady)
      .Method("Refresh", &ProgressContainer::Refresh)
      .Method("UpdateProgress", &ProgressContainer::UpdateProgress)
      .Method("TryGetReward", &ProgressContainer::TryGetReward);
}

// The search is repeated on later calls until a match is found; after that, a change of id or of
// the catalogue no longer affects this component. The returned pointer leads into the component's
// own copy and must not outlive it.
const Reward* ProgressContainer::Reward() {
  if (!_reward) {
    for (const RewardsSystem::Reward& candidate : RewardsDataBase::Items()) {
      if (candidate.active() && candidate.id == id) {
        _reward = candidate;
        break;
      }
    }
  }
  return _reward ? &*_reward : nullptr;
}

void ProgressContainer::OnStart() {
  // The prize's item id is sent once here; Refresh deals only with progress.
  if (const RewardsSystem::Reward* reward = Reward()) onRewardInfoUpdate.Invoke(reward->itemId);
  Refresh();
}

void ProgressContainer::Refresh() {
  const RewardsSystem::Reward* reward = Reward();
  if (!reward) return;
  Utility::EditableData& progress = reward->Progress();
  const float required = reward->progressInfo.required;
  const float current = progress.Current();
  onProgressInfoUpdate.Invoke({current, required, progress.LastUpdate});
  // Both values are fractions of the bar, which is why the required amount must be above 0. If the
  // last update went from 1 to 3 with 4 required, listeners get 0.25 and 0.75.
  progressBeforeUpdate.Invoke(progress.LastBeforeUpdate / required);
  progressAfterUpdate.Invoke(current / required);
  ifReady.Invoke(reward->IsReady());
}

void ProgressContainer::UpdateProgress(float value) {
  const RewardsSystem::Reward* reward = Reward();
  if (!reward) return;
  reward->Progress().Update(value, 0, reward->progressInfo.required);
  Refresh();
}

void ProgressContainer::TryGetReward() {
  const RewardsSystem::Reward* reward = Reward();
  // Readiness is checked here as well, so a claim raised before the bar is full does nothing.
  if (!reward || !reward->IsReady()) return;
  // A missing base item only skips the pop-up; the reward is still granted below.
  if (const SectionItem* item = reward->BaseItem())
    Marketplace::QZMarketplaceUI::ShowRewardPopUp(*item, "REWARD!", "");
  MainKwipManager::ParseAction(*reward, Utility::SavePriority::NotImportant, false);
  // Emptying the bar makes the next claim wait until it is full again, and the Refresh after it
  // shows the emptied state.
  reward->Progress().Reset();
  Refresh();
}

}  // namespace RewardsSystem
