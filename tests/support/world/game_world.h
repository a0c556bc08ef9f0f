#pragma once

#include <deque>
#include <functional>

#include "support/world/test_player.h"
#include "support/world/test_server.h"

namespace support {

struct WorldOptions {
  std::uint64_t seed = 1;
  bool live = false;  ///< Real time, sockets and a velto-server.
};

/// Whole games and their server in one process, on one clock. The same seed repeats exactly.
class GameWorld {
 public:
  explicit GameWorld(WorldOptions options = {});

  /// Starts that player's game on first use. A running game becomes the current app, and stays so while
  /// the world is stepped.
  TestPlayer& Player(const std::string& name);
  void Restart(TestPlayer& player);
  std::deque<TestPlayer>& Players() { return players_; }
  TestServer& Server() { return server_; }

  /// A frame is one of the game with the highest frame rate; the others skip some.
  void Step(int frames = 1);
  void Wait(double seconds);
  /// Steps until the condition holds. False when the time ran out first.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 20);
  double Seconds() const { return clock_.Seconds(); }
  void AdvanceCalendar(double seconds);  ///< For the server and every device, without running frames.

  std::string firstScene = velto::GameOptions().firstScene;  ///< Of the games that start from now on.
  std::function<void(TestPlayer&)> onLaunch;                 ///< Comes before a game's first frame.

 private:
  void Tick();

  bool live_;
  platform::RandomSource seeds_;
  platform::VirtualClock virtualClock_;
  const platform::Clock& clock_;
  TestServer server_;
  std::deque<TestPlayer> players_;
  TestPlayer* current_ = nullptr;
};

}  // namespace support
