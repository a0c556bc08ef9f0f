#pragma once

#include <optional>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "economy/rewards/rewards_data_base.h"
#include "platform/scene/component.h"

namespace RewardsSystem {

/// Shows one progress reward and drives it: scene events add progress, and once the bar is full a claim
/// grants the prize, shows it and empties the bar.
class ProgressContainer : public platform::Component {
 public:
  static void Describe(platform::Type<ProgressContainer>& type);

  /// The reward of `id` whose item is active, once found.
  const RewardsSystem::Reward* Reward();
  void Refresh();
  void UpdateProgress(float value);
  void TryGetReward();

  void OnStart() override;

  std::string id;
  Utility::StringZaltEvent onRewardInfoUpdate;                 ///< The prize's item id.
  Utility::StringZaltEventFormatedGroup onProgressInfoUpdate;  ///< Now, required, last added.
  Utility::FloatZaltEvent progressBeforeUpdate;
  Utility::FloatZaltEvent progressAfterUpdate;
  Helpers::BoolEventGroup ifReady;

 private:
  std::optional<RewardsSystem::Reward> _reward;
};

}  // namespace RewardsSystem
