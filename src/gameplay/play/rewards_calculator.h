#pragma once

#include "core/ui/rewards/rewards_display.h"
#include "platform/ui/text.h"

namespace RankAndExperience {

/// The finish screen's scoring: it scores the run of the map loaded last, and shows the rewards, the time,
/// the best time and the world record.
class RewardsCalculator : public platform::Component {
 public:
  static void Describe(platform::Type<RewardsCalculator>& type);
  void CalculateRewards();

  platform::Ref<platform::Text> currentProgressTime;
  platform::Ref<platform::Text> bestProgressTime;
  platform::Ref<platform::Text> worldRecordProgressTime;
  platform::Ref<UI::Messages::RewardsDisplay> rewardsDisplay;
  platform::Ref<platform::SceneObject> tunedNote;  ///< Shown after a tuned run, whose time reached no board.
};

}  // namespace RankAndExperience
