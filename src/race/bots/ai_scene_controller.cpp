/*
 * Fills the room with bots before the match and links global events to actions set up in the
 * scene. OnCreate registers a listener for each key, and EventListener uses the key it is called
 * with to find the actions to invoke. OnUpdate runs SpawnStep, which asks for a bot only when the
 * map has a spawn point, the timer has run out, this client is the master and a place is free.
 * SPoint, MainDeadly and NavMesh look things up on first need and keep what they find.
 */
#include "race/bots/ai_scene_controller.h"

#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/maps/map_data_info.h"
#include "gameplay/modes/tnt_run_block.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "race/bots/ai_main.h"
#include "race/bots/ai_parameters.h"
#include "race/rules/race_game_manager.h"
#include "session/multiplier_main_manager.h"

namespace AI {

using GlobalEventSystem::ges_Main;
using MultiplierSystem::MultiplierMainManager;

VELTO_COMPONENT(ai_SceneController);

void ai_SceneController::ActionClass::Describe(platform::Type<ActionClass>& type) {
  type.Field("Name", &ActionClass::Name).Field("Actions", &ActionClass::Actions);
}

void ai_SceneController::Describe(platform::Type<ai_SceneController>& type) {
  type.Field("ActionsList", &ai_SceneController::ActionsList)
      .Field("CanJoinBot", &ai_SceneController::_CanJoinBot)
      .Method("MatchStarted", &ai_SceneController::MatchStarted)
      .Method("SetCanJoinBot", &ai_SceneController::SetCanJoinBot)
      .Method("ActivateBlock", &ai_SceneController::ActivateBlock)
      .Method(
          "JoinBot", +[] { ai_Main::JoinBot(); });
}

ai_SceneController* ai_SceneController::Instance() { return platform::Singleton<ai_SceneController>(); }

// A key listed twice is a mistake of the scene: the entries from there on are left out.
void ai_SceneController::OnCreate() {
  ai_Main::Init(*this);
  for (const ActionClass& entry : ActionsList) {
    if (ActionsDic.contains(entry.Name)) {
      CustomDebugger::Debugger::Error("<ai_SceneController> the key " + entry.Name + " is listed twice");
      break;
    }
    ges_Main::AddListener(entry.Name, {this, &ai_SceneController::EventListener});
    // Points at the event inside ActionsList itself, so the list must not grow, shrink or be
    // reassigned after this loop.
    ActionsDic[entry.Name] = &entry.Actions;
  }
}

void ai_SceneController::OnDestroy() {
  // Walks ActionsDic and not ActionsList, since entries left out after a repeated key never got a
  // listener.
  for (const auto& [key, actions] : ActionsDic)
    ges_Main::RemoveListener(key, {this, &ai_SceneController::EventListener});
}

void ai_SceneController::EventListener(const platform::Args& /*o*/, const std::string& k) {
  const auto found = ActionsDic.find(k);
  if (found != ActionsDic.end()) found->second->Invoke();
}

MapsSystem::SpawnPoint* ai_SceneController::SPoint() {
  if (!_SPoint) {
    if (const MapsSystem::MapDataInfo* map = MapsSystem::MapDataInfo::Instance()) _SPoint = map->spawnPoint;
  }
  return _SPoint.Get();
}

platform::SceneObject* ai_SceneController::MainDeadly() {
  // On a map without this object the reference stays empty, and the search by name runs again on
  // each call.
  if (!_MainDeadly) _MainDeadly = platform::FindObject("Deadly");
  return _MainDeadly.Get();
}

const platform::NavMesh* ai_SceneController::NavMesh() {
  // The flag is kept apart from the result, so scenes with nothing walkable are not scanned again
  // on each call.
  if (!std::exchange(navMeshBuilt_, true)) navMesh_ = platform::NavMesh::FromColliders();
  return navMesh_.get();
}

void ai_SceneController::ActivateBlock(const platform::Args& o) {
  const auto* block = platform::ArgAt<platform::Ref<platform::SceneObject>>(o, 0);
  if (!MultiplierMainManager::IsMaster() || !block || !*block) return;
  if (auto* tnt = (*block)->GetInParents<Gameplay::TNTRunBlock>()) tnt->TryActivateFor(**block);
}

void ai_SceneController::OnUpdate() { SpawnStep(); }

// The timer keeps growing while the room is full, so that a place that comes free gets a bot at once. Where
// the room races, a bot waits for the race's record, or it would never be listed in it.
void ai_SceneController::SpawnStep() {
  if (!SPoint() || IsStarted) return;
  if (MultiplierSystem::RaceGameManager::Instance() && !MultiplierSystem::RaceGameManager::Info()) return;
  // Time counts on every client, not just the master, so one that becomes master later may add a
  // bot without a fresh wait.
  spawnTimer += platform::Time::Delta();
  const std::shared_ptr<Scriptables::ai_Parameters> parameters = Scriptables::ai_Parameters::Instance();
  if (!parameters || spawnTimer < parameters->SpawnTimer || !MultiplierMainManager::IsMaster() ||
      !MultiplierMainManager::IsInRoom())
    return;
  // Players and bots share the places: of 8 places, 5 players and 2 bots take 7, so one more bot
  // is asked for; at 8 the test fails. The timer restarts only after such a request.
  if (MultiplierMainManager::CurrentRoomPlayers() + ai_Main::BotsCount() <
          MultiplierMainManager::CurrentRoomMaxPlayers() &&
      _CanJoinBot) {
    ai_Main::JoinBot();
    spawnTimer = 0;
  }
}

}  // namespace AI
