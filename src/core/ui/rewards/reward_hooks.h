#pragma once

#include <functional>
#include <optional>

#include "core/data/catalog/reward_container.h"

namespace UI::Messages {

/// What reward lists ask of the economy. Until it fills this in, a reward of a catalogue item is shown but
/// never granted, and the experience entry shows its total.
struct RewardHooks {
  /// The entry that shows the reward, or none; with `parse`, the reward is granted too.
  std::function<std::optional<RewardContainer>(const MapsSystem::RewardInfo& reward, bool parse)> rewardParse;

  RewardHooks();
};

}  // namespace UI::Messages
