/*
 * Fills the finish screen from one reading of the run clock. `CalculateRewards` scores the map,
 * writes the local times at once, and leaves the world record to a callback that may answer later.
 * Each display reference is optional, so a screen can leave out those it does not need.
 */
#include "gameplay/play/rewards_calculator.h"

#include "core/analytics/am_stratum.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/scene/types/type.h"

namespace RankAndExperience {

using MapsSystem::MapsManager;

VELTO_COMPONENT(RewardsCalculator);

void RewardsCalculator::Describe(platform::Type<RewardsCalculator>& type) {
  type.Field("currentProgressTime", &RewardsCalculator::currentProgressTime)
      .Field("bestProgressTime", &RewardsCalculator::bestProgressTime)
      .Field("worldRecordProgressTime", &RewardsCalculator::worldRecordProgressTime)
      .Field("rewardsDisplay", &RewardsCalculator::rewardsDisplay)
      .Field("tunedNote", &RewardsCalculator::tunedNote)
      .Method("CalculateRewards", &RewardsCalculator::CalculateRewards);
}

void RewardsCalculator::CalculateRewards() {
  if (!Enabled()) return;
  const std::string map = MapsManager::LastMapName();
  // Read once, so that the time scored and the time shown are the same.
  const float time = Gameplay::GameplayManager::GameProgressTime();
  const MapsManager::MapFinishInfo finish = MapsManager::CalculateMapFinish(map, time);
  if (rewardsDisplay) rewardsDisplay->UpdateDisplay(finish.rewards);
  if (tunedNote) tunedNote->SetActive(Gameplay::GameplayManager::Tuned());
  if (currentProgressTime) currentProgressTime->text = MapsManager::MapBestTimeFormated(time);
  if (bestProgressTime)
    bestProgressTime->text = MapsManager::MapBestTimeFormated(MapsManager::GetMapBestTime(map));
  // Stands in until the answer comes; it stays if the answer holds no string.
  if (worldRecordProgressTime) worldRecordProgressTime->text = MapsManager::kFetching;
  // The callback captures its own copy of the reference and not `this`, so it can outlive this
  // component; if the text object is gone, the check on `record` skips the write.
  platform::Ref<platform::Text> record = worldRecordProgressTime;
  MapsManager::TryGetMapWorldRecord(map, [record](const platform::Value& info, const std::string&) {
    const auto* text = info.As<std::string>();
    if (record && text) record->text = *text;
  });
  AppQuellicStratum::am_Stratum::Event("Maps", "Finish", map);
}

}  // namespace RankAndExperience
