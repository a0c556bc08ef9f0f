#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/random_source.h"
#include "support/world/game_world.h"

namespace monkey {

struct MonkeyOptions {
  std::uint64_t seed = 1;
  double hours = 1;  ///< Of virtual time.
  int players = 3;
  bool verbose = false;
};

/// Games that share a server, played at random by taps, drags and keys while the network loses packets,
/// games restart and the server goes away. It keeps watch for what a player could not get out of: a screen
/// that cannot be left, progress lost over a restart, memory that keeps growing.
class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);

  /// The problems found, empty when there were none.
  std::vector<std::string> Run();

 private:
  /// Input goes to this player's game until another is focused, also while the world steps.
  void Focus(support::TestPlayer& player);
  void Act(support::TestPlayer& player);
  void Tap(platform::Vec2 pixel);
  void Drag();
  void PressKey(support::TestPlayer& player);
  void Restart(support::TestPlayer& player);
  void ChangeNetwork();
  void Outage();
  /// Back and the usual exits until the menu takes touches; false when it never does.
  bool LeaveToMenu(support::TestPlayer& player);
  void SampleMemory();
  void Note(const std::string& line) const;
  void Problem(const std::string& problem);
  void Wait(double seconds);

  MonkeyOptions options_;
  platform::RandomSource random_;
  support::GameWorld world_;
  std::vector<std::string> problems_;
  std::map<std::string, int> scenes_;  ///< How often each was loaded.
  std::vector<double> memory_;         ///< Resident MiB, once a virtual hour.
  int errorLines_ = 0;
  int restarts_ = 0;
  int outages_ = 0;
  int actions_ = 0;
};

}  // namespace monkey
