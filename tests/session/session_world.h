#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/realtime/views/network.h"
#include "session/multiplier_main_manager.h"
#include "support/world/world_test.h"

namespace session_test {

/// Players whose games hold the session manager and the room record of a map, and who look for a room as
/// soon as they start.
class SessionWorldTest : public support::WorldTest {
 protected:
  SessionWorldTest();

  /// Starts that player's game, which at once searches for a room on the map.
  support::TestPlayer& Arrive(const std::string& name);
  /// Steps until the player is in a room. Makes the player's game current.
  [[nodiscard]] bool WaitInRoom(const std::string& name, double seconds = 20);
  platform::realtime::Client& Connection(const std::string& name);
  std::string RoomOf(const std::string& name);
  /// The users of the player's room record, as "actor:nickname".
  std::vector<std::string> RecordUsers(const std::string& name);

  /// Makes the player's networked character, as the game does once it is in the room.
  platform::SceneObject& SpawnCharacter(const std::string& name);
  /// Starts that player's game and, once it is in a room, its character. False when it never gets in.
  [[nodiscard]] bool ArriveWithCharacter(const std::string& name);

  std::string map = "FirstCourse";
  std::map<std::string, bool> inLobby;  ///< The map loads only then, as the map list waits for the lobby.
  int rank = 0;
};

}  // namespace session_test
