/*
 * Keeps this client's list of bots and answers the global events that add, remove or finish one.
 * The spawner of a map scene calls Init, which starts an empty list; each bot then registers
 * itself when it is made and leaves when it is destroyed. JoinBot and PlayerJoined weigh that list
 * against the room's size, while FinishTrigger looks up a bot in it and fires the bot's action.
 * New and returning bots both get their place from GetRandomSpawnPoint.
 */
#include "race/bots/ai_main.h"

#include <algorithm>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/maps/map_data_info.h"
#include "platform/base/random_source.h"
#include "platform/physics/queries.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/app.h"
#include "race/bots/ai_controller.h"
#include "race/bots/ai_parameters.h"
#include "race/bots/ai_scene_controller.h"
#include "session/multiplier_main_manager.h"

namespace AI {
namespace {

using CustomDebugger::Debugger;
using MultiplierSystem::MultiplierMainManager;
namespace Keys = GlobalEventSystem::Keys;

struct Roster {
  bool IsInit = false;
  std::vector<ai_Main::BotClass> BotStorage;
  platform::Ref<ai_SceneController> SceneController;
};

Roster& State() { return platform::Slot<Roster>(); }

int Players() { return MultiplierMainManager::CurrentRoomPlayers(); }

}  // namespace

void ai_Main::Init(ai_SceneController& controller) {
  Roster& roster = State();
  roster.SceneController = &controller;
  roster.BotStorage.clear();
  // Runs for each map scene, but the flag outlives the scene, so the listeners are added once.
  // Otherwise one join event would make several bots after a change of map.
  if (std::exchange(roster.IsInit, true)) return;
  using GlobalEventSystem::ges_Main;
  ges_Main::AddListener(Keys::kJoinBot, &ai_Main::JoinBot);
  ges_Main::AddListener(Keys::kPlayerJoined, &ai_Main::PlayerJoined);
  ges_Main::AddListener(Keys::kBotFinishTrigger, &ai_Main::FinishTrigger);
}

// Registering the same controller twice keeps one entry, so the counts against the room's size
// stay right.
void ai_Main::RegisterBot(ai_Controller& bot) {
  std::vector<BotClass>& bots = State().BotStorage;
  if (std::ranges::any_of(bots, [&](const BotClass& entry) { return entry.Controller.Get() == &bot; }))
    return;
  bots.push_back({&bot, &bot.Object(), bot.Object().Get<platform::realtime::NetworkView>()});
}

void ai_Main::DeleteBot(const platform::SceneObject& go) {
  std::erase_if(State().BotStorage, [&](const BotClass& entry) { return entry.obj.Get() == &go; });
}

int ai_Main::BotsCount() { return static_cast<int>(State().BotStorage.size()); }
const std::vector<ai_Main::BotClass>& ai_Main::Bots() { return State().BotStorage; }

void ai_Main::JoinBot(const platform::Args& /*o*/) {
  // With 6 players and 2 bots in a room for 8 the sum is 8, and no bot is added; with 1 bot it is
  // 7, and one more fits.
  if (Players() + BotsCount() >= MultiplierMainManager::CurrentRoomMaxPlayers())
    return Debugger::Error("<ai_Main> [JoinBot] Can't add new bot, because room is full.");
  const std::shared_ptr<Scriptables::ai_Parameters> parameters = Scriptables::ai_Parameters::Instance();
  if (!parameters || parameters->BotsPrefabs.empty())
    return Debugger::Error("<ai_Main> [JoinBot] the game lists no bot templates");
  const std::string& name = platform::Random().Pick(parameters->BotsPrefabs);
  if (MultiplierMainManager::MPInstantiate("AI/BotPrefabs/" + name, GetRandomSpawnPoint(), {}, 0, true))
    Debugger::Log("<ai_Main> [BotResourceLoaded] New bot instantiated");
}

// A bot on its way out stays listed until its copy goes, but it neither counts nor is picked again.
void ai_Main::PlayerJoined(const platform::Args& /*o*/) {
  if (!MultiplierMainManager::IsMaster()) return;
  const platform::realtime::JoinedRoom* room = platform::realtime::Network::Connection().CurrentRoom();
  if (!room) return;
  std::vector<platform::SceneObject*> staying;
  for (const BotClass& entry : State().BotStorage) {
    if (entry.obj && !entry.obj->Doomed()) staying.push_back(entry.obj.Get());
  }
  // The excess is worked out once: 7 players and 3 staying bots in a room for 8 give 2, so two
  // bots go. The loop also ends when no bot is left, however many players there are.
  for (int excess = Players() + static_cast<int>(staying.size()) - room->capacity;
       excess > 0 && !staying.empty(); --excess) {
    const auto picked = staying.begin() + platform::Random().Int(0, static_cast<int>(staying.size()));
    platform::realtime::Network::Destroy(**picked);
    // Taken out at once, so that the next pick cannot choose the same bot.
    staying.erase(picked);
    Debugger::Log("<ai_Main> [PlayerJoined] Bot Destroyed");
  }
}

void ai_Main::FinishTrigger(const platform::Args& o) {
  const std::vector<BotClass>& bots = State().BotStorage;
  if (bots.empty()) return Debugger::Error("<ai_Main> [FinishTrigger] BotStorage.Count = 0");
  const auto* finished = platform::ArgAt<platform::Ref<platform::SceneObject>>(o, 0);
  if (!finished || !*finished) return;
  const auto entry = std::ranges::find_if(bots, [&](const BotClass& bot) { return bot.obj == *finished; });
  // The entry can outlast its controller, so the reference is tested before use. An object that is
  // no listed bot is passed over without an error.
  if (entry != bots.end() && entry->Controller) entry->Controller->CallAction("Finish");
}

platform::Vec3 ai_Main::GetRandomSpawnPoint() {
  ai_SceneController* spawner = State().SceneController.Get();
  const MapsSystem::SpawnPoint* spawn = spawner ? spawner->SPoint() : nullptr;
  if (!spawn) return {};
  const platform::Vec3 point = spawn->GetPointInRadius();
  // From a little above, so that a point that lies on the ground finds it.
  const std::optional<platform::RayHit> ground =
      platform::Raycast(point + platform::kUp * 0.5f, -platform::kUp, 25.5f);
  // The ray reaches 25 units below the point: from a point at height 10 it runs from 10.5 down to
  // -15. If it meets nothing, the point is used as it is.
  return ground ? ground->point : point;
}

}  // namespace AI
