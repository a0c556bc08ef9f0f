/*
 * Drives the games and their server on one clock. A step moves time on, runs the games that are
 * due, then the server, and finally makes the chosen player's game current again.
 */
#include "support/world/game_world.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace support {

// Relies on the order in which the members are declared: the clock is picked by `live_`, and the
// server needs both the clock and a seed.
GameWorld::GameWorld(WorldOptions options)
    : live_(options.live),
      seeds_(options.seed),
      clock_(live_ ? platform::SystemClock() : virtualClock_),
      server_(clock_, seeds_.Bits(), live_) {}

TestPlayer& GameWorld::Player(const std::string& name) {
  const auto known = std::ranges::find(players_, name, &TestPlayer::Name);
  if (known == players_.end()) {
    // A deque keeps references to earlier players valid when another is added at the end.
    Restart(players_.emplace_back(name, clock_));
  } else {
    current_ = &*known;
    // A known player whose game has ended is returned as is; only `Restart` launches it again.
    if (known->Playing()) known->Game();
  }
  return *current_;
}

void GameWorld::Restart(TestPlayer& player) {
  current_ = &player;
  player.Launch({.app = {.seed = seeds_.Bits()}, .connections = server_.Connect(), .firstScene = firstScene});
  if (onLaunch) onLaunch(player);
}

void GameWorld::Step(int frames) {
  while (frames-- > 0) {
    Tick();
    for (TestPlayer& player : players_) player.StepIfDue();
    platform::LogBook::Route(nullptr);
    server_.Step();
    if (current_ && current_->Playing()) current_->Game();
  }
}

void GameWorld::Tick() {
  int rate = 0;
  for (TestPlayer& player : players_) {
    if (player.Playing()) rate = std::max(rate, player.Game().TargetFrameRate());
  }
  // With games at 60 and 30 frames per second a tick lasts 1/60 second, and the slower game runs
  // in every second one.
  const double frame = 1.0 / (rate > 0 ? rate : 60);
  if (!live_) return virtualClock_.Advance(frame);
  // Sleeps up to the next multiple of a frame, so the time spent on work does not add up: with
  // frames of 0.02 seconds, at 10.015 it sleeps 0.005.
  const double untilNext = frame - std::fmod(Seconds(), frame);
  usleep(static_cast<useconds_t>(untilNext * 1e6));
}

void GameWorld::Wait(double seconds) {
  // The microsecond taken off keeps rounding in the summed frames from costing an extra step.
  const double end = Seconds() + seconds - 1e-6;
  while (Seconds() < end) Step();
}

bool GameWorld::WaitUntil(const std::function<bool()>& condition, double seconds) {
  const double end = Seconds() + seconds - 1e-6;
  while (!condition()) {
    if (Seconds() >= end) return false;
    Step();
  }
  return true;
}

void GameWorld::AdvanceCalendar(double seconds) {
  if (live_) throw std::logic_error("a live world has the real calendar");
  virtualClock_.SetNow(virtualClock_.Now().AddSeconds(seconds));
}

}  // namespace support
