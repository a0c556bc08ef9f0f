#pragma once

#include <string>
#include <vector>

#include "race/rules/race_game_manager.h"
#include "session/session_world.h"

namespace race_test {

/// Players in race rooms of a map whose scene holds the shipped race rules, with a short countdown.
class RaceWorldTest : public session_test::SessionWorldTest {
 protected:
  using RaceGameManager = MultiplierSystem::RaceGameManager;
  using RaceState = RaceGameManager::RaceState;

  RaceWorldTest();

  /// Starts the player's game, which looks for a race room: the first player's room when there is one.
  void Race(const std::string& name);
  RaceGameManager& Manager(const std::string& name);
  RaceGameManager::RaceInfo& Info(const std::string& name);
  /// The participants in the player's copy, as "name" with "*" for a spectator and ":time" for a finish.
  std::vector<std::string> Listed(const std::string& name);
  /// The player reaches the finish.
  void Finish(const std::string& name);
  std::string Name(const std::string& name);  ///< The player's nickname.
  [[nodiscard]] bool WaitForState(const std::string& name, RaceState state, double seconds = 20);

  std::string raceRules = R"({"waiting": 4, "ready": 2})";  ///< For the shipped rules.
  std::string firstRoom;
};

}  // namespace race_test
