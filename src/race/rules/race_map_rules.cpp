/*
 * Hands the map's win condition to the game scene's RaceGameManager and, for a map that always
 * races, switches that manager on and the run's finish screen off. Without a manager in the scene
 * it does nothing.
 */
#include "race/rules/race_map_rules.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "race/rules/race_game_manager.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {
namespace {

// The object of the game scene that shows a run's finish screen.
constexpr char kRunFinish[] = "RunFinish";

}  // namespace

VELTO_COMPONENT(RaceMapRules);

void RaceMapRules::Describe(platform::Type<RaceMapRules>& type) {
  type.Field("winCondition", &RaceMapRules::winCondition)
      .Field("raceEverywhere", &RaceMapRules::raceEverywhere);
}

void RaceMapRules::OnCreate() {
  RaceGameManager* rules = platform::FindFirst<RaceGameManager>(true);
  if (!rules) return;
  rules->winCondition = winCondition;
  const RoomType session = MultiplierMainManager::CurrentMode();
  // Race sessions are among the manager's default controlled types, so they need only the win
  // condition.
  if (!raceEverywhere || session == RoomType::race) return;
  // Tested first, so that a second such map in the same session adds no duplicate.
  if (std::ranges::find(rules->controlledTypes, session) == rules->controlledTypes.end())
    rules->controlledTypes.push_back(session);
  rules->Object().SetActive(true);
  if (platform::SceneObject* runFinish = platform::FindObject(kRunFinish)) runFinish->SetActive(false);
}

}  // namespace MultiplierSystem
