#pragma once

#include <string>
#include <vector>

#include "race/bots/ai_controller.h"
#include "race/race_world.h"

namespace race_test {

/// Players on a floor of 10 x 16 over the void, whose rooms fill with bots, under the rules of the last one
/// standing with a long wait, so that players who come in the meantime join the same race.
class BotWorldTest : public RaceWorldTest {
 protected:
  BotWorldTest();

  /// The player's copies of the bots, by their view ids.
  std::vector<int> Bots(const std::string& name);
  AI::ai_Controller& Bot(const std::string& name, int viewId);
  platform::Vec3 Place(const std::string& name, int viewId);
  /// What the player's copy of the bot wears: the objects under its figure and their materials.
  std::string Outfit(const std::string& name, int viewId);
  /// The bots listed in the player's race, by name.
  std::vector<std::string> BotRacers(const std::string& name);
  [[nodiscard]] bool WaitForBots(const std::string& name, int count, double seconds = 30);
  /// The player's game plays offline.
  void Offline(const std::string& name);
};

}  // namespace race_test
