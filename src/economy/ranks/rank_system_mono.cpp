/*
 * Turns an experience value into events for the rank number, the experience text and the rank
 * icon. The local value comes from RankSystemMain when the component starts; Generate also returns
 * it as text, the form that GenerateFromString accepts for showing another player's rank. Both
 * ways meet in UpdateEvents, so the rank is worked out here from the experience and is not part of
 * the text.
 */
#include "economy/ranks/rank_system_mono.h"

#include <cmath>

#include "core/log/debugger.h"
#include "core/ui/icons/icons_loader.h"
#include "economy/ranks/rank_system_main.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace RankAndExperience {

VELTO_COMPONENT(RankSystemMono);

void RankSystemMono::Describe(platform::Type<RankSystemMono>& type) {
  type.Field("onRankImageUpdate", &RankSystemMono::onRankImageUpdate)
      .Field("onRankUpdate", &RankSystemMono::onRankUpdate)
      .Field("onExpUpdate", &RankSystemMono::onExpUpdate)
      .Method("Generate", &RankSystemMono::Generate)
      .Method("GenerateRandom", &RankSystemMono::GenerateRandom)
      .Method("GenerateFromString", &RankSystemMono::GenerateFromString);
}

std::string RankSystemMono::Generate() {
  const float exp = RankSystemMain::CurrentExperience();
  UpdateEvents(exp);
  Note("Generate", exp);
  return platform::ToText(exp);
}

std::string RankSystemMono::GenerateRandom() {
  // Drawn between 0 and the last rank's border and rounded to a whole number. It is only shown and
  // returned; the player's saved experience is not touched.
  const float exp =
      static_cast<float>(platform::RoundToInt(platform::Random().Float(0, RankSystemMain::MaxExperience())));
  UpdateEvents(exp);
  Note("GenerateRandom", exp);
  return platform::ToText(exp);
}

void RankSystemMono::GenerateFromString(const std::string& sync) {
  // An empty text leaves the badge as it is.
  if (sync.empty()) return;
  const std::optional<float> exp = platform::ParseFloat(sync);
  if (!exp || *exp < 0) return;  // A peer's text; nothing it sends may break the badge.
  Note("GenerateFromString", *exp);
  UpdateEvents(*exp);
}

// Listeners get the zero-based rank index. With borders 0, 100 and 250, an experience of 120 sends
// index 1, then 120 with the next border 250. At the last rank the second number is 0, and below
// the first border the index is -1.
void RankSystemMono::UpdateEvents(float exp) {
  const int index = RankSystemMain::CalculateRank(exp);
  onRankUpdate.Invoke({std::to_string(index)});
  onExpUpdate.Invoke({platform::ToText(exp), std::to_string(RankSystemMain::NextRankExperience(index))});
  // Null only when the rank list is empty; the icon then stays as it was.
  if (const Rank* rank = RankSystemMain::RankInfo(index)) {
    onRankImageUpdate.Invoke(Utility::IconsLoader::GetIcon(rank->iconType, rank->iconName));
  }
  CustomDebugger::Debugger::Log("[RankSystemMono](UpdateEvents)" + Object().Root().name + ":" +
                                platform::ToText(exp));
}

void RankSystemMono::Note(std::string_view method, float exp) {
  CustomDebugger::Debugger::Log("[RankSystemMono](" + std::string(method) + ")" + Object().Root().name + ":" +
                                platform::ToText(exp));
}

}  // namespace RankAndExperience
