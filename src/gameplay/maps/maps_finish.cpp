/*
 * Scores a finished run and works out its rewards. `CalculateMapFinish` decides whether the time
 * is a new best, reports it, then grants what `CalculateMapRewards` lists. The latter also serves
 * previews, so it grants no listed reward itself and saves experience only when `updateRank` is
 * set.
 */
#include <cmath>
#include <limits>

#include "core/net/social/social_api_main.h"
#include "core/ui/rewards/reward_hooks.h"
#include "gameplay/maps/maps_hooks.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/scene/app.h"

namespace MapsSystem {

// A finish on a map that is not in the catalogue scores nothing: it has no board to report to.
MapsManager::MapFinishInfo MapsManager::CalculateMapFinish(const std::string& id, float time) {
  MapFinishInfo finish;
  const MapInfo* map = MapsList::GetMap(id);
  float best = GetMapBestTime(id);
  // A best time near 0 means that none is set, so the first time counts although it is not below
  // 0. With a best of 12.5, a run of 12.4 counts and one of 12.5 does not.
  const bool counts = map && !Gameplay::GameplayManager::Tuned() &&
                      (time < best || std::abs(best) < std::numeric_limits<float>::min());
  if (counts) {
    finish.firstFinish = std::abs(best) < std::numeric_limits<float>::min();
    // The board gets whole milliseconds, the result hundredths of a second: 12.5 is reported as
    // 12500, and 12.346 is shown as 12.35.
    const double rounded = std::nearbyint(static_cast<double>(time) * 100.0) / 100.0;
    const float milliseconds = time * 1000.0f;
    const auto score = static_cast<std::int64_t>(milliseconds);
    SocialSystem::SocialApiMain::ReportScore(map->id, score);
    best = static_cast<float>(rounded);
  }
  // `firstFinish` is still false for a run that did not count, which then brings the repeat
  // rewards.
  finish.rewards = CalculateMapRewards(id, time, finish.firstFinish, true);
  finish.bestTime = MapBestTimeFormated(best);
  const auto& parse = platform::Slot<UI::Messages::RewardHooks>().rewardParse;
  for (const RewardInfo& reward : finish.rewards) parse(reward, true);
  return finish;
}

std::vector<RewardInfo> MapsManager::CalculateMapRewards(const std::string& id, float /*time*/,
                                                         bool firstFinish, bool updateRank) {
  std::vector<RewardInfo> rewards;
  if (const MapInfo* map = MapsList::GetMap(id)) {
    for (const RewardInfo& reward : map->FinishReward) {
      if (reward.firstFinish == firstFinish) rewards.push_back(reward);
    }
  }
  if (const MapInfo* next = GetPotentionalMapToOpen(id)) rewards.push_back({next->itemId, 0, false});
  // The list says what this finish brings, not the experience it leads to.
  constexpr int kFinishExperience = 1;
  // Called for its saving effect alone; the total it returns is dropped.
  platform::Slot<MapsHooks>().increaseExperience(kFinishExperience, updateRank);
  rewards.push_back({"rank", kFinishExperience, false});
  return rewards;
}

}  // namespace MapsSystem
