/*
 * Runs the games of one device and gathers their error lines. The log goes with its app, so errors
 * are collected after each frame and before a game ends.
 */
#include "support/world/test_player.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {

platform::App& TestPlayer::Game() {
  if (!app_) throw std::logic_error("the game of " + name_ + " is not running");
  app_->MakeCurrent();
  return *app_;
}

void TestPlayer::Launch(velto::GameOptions options) {
  Quit();
  options.app.dataFolder = folder_.Path();
  // The game reads its time and date through this object, which must therefore not move while the
  // game runs.
  options.app.clock = this;
  app_ = velto::AssembleGame(std::move(options));
  nextFrame_ = Seconds();
}

void TestPlayer::Quit() {
  CollectErrors();
  app_.reset();
  errorsSeen_ = 0;
}

void TestPlayer::StepIfDue() {
  constexpr double kRounding = 1e-6;
  if (!app_ || frozen || Seconds() < nextFrame_ - kRounding) return;
  app_->Step();
  // Counting from the planned time keeps the pace even when a frame comes late. After a freeze the
  // second term wins: planned for 1.0 and thawed at 5.0, the next frame is due just after 5.0, and
  // the missed ones are not made up.
  nextFrame_ = std::max(nextFrame_ + 1.0 / app_->TargetFrameRate(), Seconds() + 2 * kRounding);
  CollectErrors();
  if (app_->QuitRequested()) Quit();
}

std::vector<std::string> TestPlayer::TakeErrors() {
  CollectErrors();
  return std::exchange(errors_, {});
}

void TestPlayer::CollectErrors() {
  if (!app_) return;
  const platform::LogBook& log = app_->Log();
  int fresh = log.ErrorCount() - std::exchange(errorsSeen_, log.ErrorCount());
  const auto place = std::ssize(errors_);
  for (auto line = log.Lines().rbegin(); fresh > 0 && line != log.Lines().rend(); ++line) {
    if (line->level != platform::LogLevel::Error) continue;
    // Walks from the newest line back but inserts at a fixed place: with "a" held and "b", "c"
    // new, "c" goes in first, then "b" before it.
    errors_.insert(errors_.begin() + place, line->text);
    --fresh;
  }
}

}  // namespace support
