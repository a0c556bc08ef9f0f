/*
 * Prepares the games for the bot tests and reads the bots out of a chosen player's game. The
 * constructor sets the rules and extends the launch, so both are in place before a test brings in
 * its first player. The lookups of bots select the named player's game and leave it selected, so a
 * singleton used after them belongs to that player.
 */
#include "bot_world.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/realtime/views/network_view.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/template.h"
#include "race/bots/ai_main.h"
#include "session/multiplier_main_manager.h"

namespace race_test {

using AI::ai_Main;

BotWorldTest::BotWorldTest() {
  raceRules = R"({"waiting": 40, "ready": 2, "winCondition": "LastAlive"})";
  // The earlier hook is captured by value and run first, so the base fixture's own launch work is
  // kept.
  world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
    launch(player);
    // The deadly box reaches 40 to each side of the middle, so a bot dropped at x = 30, well off
    // the floor, still meets it.
    for (const char* part :
         {R"({"template": "course/Start"})",
          R"({"template": "course/Deadly", "position": [0, -10, 0], "with": {"size": [80, 4, 80]}})",
          R"({"template": "AI/BotSpawner"})",
          R"({"name": "Labels", "components": {"Canvas": {"worldScale": 1}}})"})
      platform::Template::Parse(part).Instantiate();
  };
}

std::vector<int> BotWorldTest::Bots(const std::string& name) {
  world.Player(name);
  std::vector<int> ids;
  for (const ai_Main::BotClass& bot : ai_Main::Bots()) {
    // An entry without a view has no id to compare between games and is left out.
    if (bot.View) ids.push_back(bot.View->ViewId());
  }
  std::ranges::sort(ids);
  return ids;
}

// Throws for an unknown id, so a missing bot ends the test with its name and number, not with a
// null reference.
AI::ai_Controller& BotWorldTest::Bot(const std::string& name, int viewId) {
  world.Player(name);
  auto* bot = MultiplierSystem::MultiplierMainManager::GetObject<AI::ai_Controller>(viewId);
  if (!bot) throw std::runtime_error(name + " has no bot " + std::to_string(viewId));
  return *bot;
}

platform::Vec3 BotWorldTest::Place(const std::string& name, int viewId) {
  return Bot(name, viewId).Object().Position();
}

std::string BotWorldTest::Outfit(const std::string& name, int viewId) {
  std::string worn;
  for (const platform::MeshRenderer* part :
       Bot(name, viewId).Object().Find("Figure")->GetAllBelow<platform::MeshRenderer>()) {
    // One line per renderer: its path, the vertex count, which tells meshes apart, then each
    // material with its colour to three decimals. Equal strings mean the same parts in the same
    // order.
    worn += part->Object().Path() + ":" + std::to_string(part->CurrentMesh().Vertices().size());
    for (const platform::Material& material : part->Materials())
      worn += fmt::format(" {}/{:.3f},{:.3f},{:.3f}", material.resourceName, material.color.r,
                          material.color.g, material.color.b);
    worn += "\n";
  }
  return worn;
}

std::vector<std::string> BotWorldTest::BotRacers(const std::string& name) {
  std::vector<std::string> names;
  for (const auto& participant : Info(name).participants) {
    if (participant.isBot) names.push_back(participant.name);
  }
  std::ranges::sort(names);
  return names;
}

bool BotWorldTest::WaitForBots(const std::string& name, int count, double seconds) {
  // Waits for exactly this count, so it times out if the number of bots is already past it.
  return world.WaitUntil([&] { return std::ssize(Bots(name)) == count; }, seconds);
}

void BotWorldTest::Offline(const std::string& name) {
  world.Player(name);
  MultiplierSystem::MultiplierMainManager::SetOnlineAvailable(false);
  // The name is captured by value because the callback may run after this method has returned.
  MultiplierSystem::MultiplierMainManager::ConnectToLobby(
      [this, name](const platform::Value&) { inLobby[name] = true; }, {});
}

}  // namespace race_test
