/*
 * Sets up the games of the session tests and drives them. At launch each game gets hooks that read
 * the fixture's map, rank and inLobby, then the message canvas, the session manager and the room
 * record. The usual path is Arrive, which connects and marks the player in inLobby, then
 * WaitInRoom, then SpawnCharacter; each of these leaves that player's game current.
 */
#include "session_world.h"

#include <fmt/core.h>

#include "platform/scene/assets/template.h"
#include "session/record/room_updates_controller.h"
#include "session/session_hooks.h"

namespace session_test {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomUpdatesController;

SessionWorldTest::SessionWorldTest() {
  world.firstScene.clear();
  world.onLaunch = [this](support::TestPlayer& player) {
    auto& hooks = platform::Slot<MultiplierSystem::SessionHooks>();
    hooks.lastMapName = [this] { return map; };
    hooks.currentRank = [this] { return rank; };
    // The name is copied because the hook runs after the launch has ended; a player not yet in
    // inLobby gets an entry that is false.
    hooks.mapLoaded = [this, name = player.Name()] { return inLobby[name]; };
    platform::Template::Load("boot/MessageCanvas").Instantiate();
    platform::Template::Load("session/SessionManager").Instantiate();
    platform::Template::Load("session/RoomRecord").Instantiate();
  };
}

support::TestPlayer& SessionWorldTest::Arrive(const std::string& name) {
  support::TestPlayer& player = world.Player(name);
  MultiplierMainManager::ConnectToLobby([this, name](const platform::Value&) { inLobby[name] = true; }, {});
  return player;
}

bool SessionWorldTest::WaitInRoom(const std::string& name, double seconds) {
  const bool joined = world.WaitUntil(
      [&] {
        // Picked anew at each poll, as stepping the world may leave another game current.
        world.Player(name);
        // Being in a room is not enough: a tester's room does not count, and the record must be
        // there, since the tests read it next.
        return MultiplierMainManager::IsInRoom() && !MultiplierMainManager::LocalIsTester() &&
               RoomUpdatesController::Data();
      },
      seconds);
  world.Player(name);
  return joined;
}

platform::realtime::Client& SessionWorldTest::Connection(const std::string& name) {
  world.Player(name);
  return platform::realtime::Network::Connection();
}

std::string SessionWorldTest::RoomOf(const std::string& name) {
  const platform::realtime::JoinedRoom* room = Connection(name).CurrentRoom();
  // Empty outside a room, so two players without rooms would compare equal.
  return room ? room->name : "";
}

platform::SceneObject& SessionWorldTest::SpawnCharacter(const std::string& name) {
  world.Player(name);
  platform::SceneObject* made =
      MultiplierMainManager::MPInstantiate("character/Avatar", {0, 1, 0}, {}, 0, false);
  if (!made) throw std::logic_error(name + " has no character");
  return *made;
}

bool SessionWorldTest::ArriveWithCharacter(const std::string& name) {
  Arrive(name);
  if (!WaitInRoom(name)) return false;
  SpawnCharacter(name);
  return true;
}

std::vector<std::string> SessionWorldTest::RecordUsers(const std::string& name) {
  world.Player(name);
  std::vector<std::string> users;
  if (const RoomUpdatesController::Info* info = RoomUpdatesController::Data()) {
    for (const auto& user : info->users) users.push_back(fmt::format("{}:{}", user.id, user.name));
  }
  return users;
}

}  // namespace session_test
