/*
 * Puts simulated players into race rooms and gives the tests short ways to act for a named player
 * and read that player's copy of the race. Race launches a game and remembers the first room,
 * which later players then ask for. The other helpers select the player first, because the race
 * manager's static calls answer for the selected game. That selection stays in force after they
 * return.
 */
#include "race_world.h"

#include <fmt/core.h>

#include "platform/scene/assets/template.h"
#include "session/session_hooks.h"

namespace race_test {

using MultiplierSystem::MultiplierMainManager;

RaceWorldTest::RaceWorldTest() {
  // Wraps the launch step set up before and runs it first. The rules text is read at each launch,
  // so a derived fixture can change it until its first player starts.
  world.onLaunch = [this, launch = world.onLaunch](support::TestPlayer& player) {
    launch(player);
    platform::Template::Parse(R"({"template": "race/RaceRules", "with": )" + raceRules + "}").Instantiate();
  };
}

void RaceWorldTest::Race(const std::string& name) {
  world.Player(name);
  MultiplierMainManager::SetCurrentMode(MultiplierSystem::RoomType::race);
  // Has to be in place before Arrive starts the search for a room. It holds a copy of firstRoom:
  // empty for the first player, who then names no room.
  platform::Slot<MultiplierSystem::SessionHooks>().chosenRaceRoom =
      [room = firstRoom]() -> std::optional<MultiplierSystem::ChosenRaceRoom> {
    if (room.empty()) return std::nullopt;
    return MultiplierSystem::ChosenRaceRoom{room, ""};
  };
  Arrive(name);
  if (!WaitInRoom(name)) throw std::runtime_error(name + " found no room");
  if (firstRoom.empty()) firstRoom = RoomOf(name);
}

RaceWorldTest::RaceGameManager& RaceWorldTest::Manager(const std::string& name) {
  world.Player(name);
  return *RaceGameManager::Instance();
}

RaceWorldTest::RaceGameManager::RaceInfo& RaceWorldTest::Info(const std::string& name) {
  RaceGameManager& manager = Manager(name);
  // Throws when there is no record yet, which is why WaitForState asks for the record itself and
  // counts a missing one as not there yet.
  if (!manager.raceInfo) throw std::runtime_error(name + " has no race");
  return *manager.raceInfo;
}

std::vector<std::string> RaceWorldTest::Listed(const std::string& name) {
  std::vector<std::string> listed;
  for (const auto& participant : Info(name).participants) {
    // A spectator Ann with a time of 2.04 reads "Ann*:2.0"; without a valid time the part from the
    // colon on is left out.
    listed.push_back(participant.name + (participant.spectator ? "*" : "") +
                     (participant.HasTime() ? fmt::format(":{:.1f}", participant.lastTime) : ""));
  }
  return listed;
}

void RaceWorldTest::Finish(const std::string& name) {
  world.Player(name);
  RaceGameManager::LocalFinished();
}

std::string RaceWorldTest::Name(const std::string& name) {
  world.Player(name);
  return MultiplierMainManager::LocalUser().name;
}

bool RaceWorldTest::WaitForState(const std::string& name, RaceState state, double seconds) {
  return world.WaitUntil(
      [&] {
        world.Player(name);
        return RaceGameManager::Info() && RaceGameManager::Info()->state == state;
      },
      seconds);
}

}  // namespace race_test
