/*
 * Plays one map in a real window for a fixed time and prints how evenly its pictures came. The
 * entry function assembles the game and runs its main loop, which after each picture calls a stage
 * machine that goes from the menu through spawning and settling to steering along the route. The
 * stages share one start time, reset at each change, to measure their waits. The end of play or a
 * failure asks the app to quit, and the outcome is printed after the loop returns.
 */
#include "window/course_play.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "assembly/game.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/audio/sound_card.h"
#include "platform/audio/voice_devices.h"
#include "platform/base/clock.h"
#include "platform/device/main_loop.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen_reader.h"
#include "play/route_follower.h"
#include "support/temp_folder.h"
#include "window/game_process.h"

namespace bench {
namespace {

constexpr double kPlaySeconds = 10;

/// Walks the game from its menu onto the course and along it, one presented picture at a time.
class CoursePlayer {
 public:
  CoursePlayer(std::string map, platform::App& app) : map_(std::move(map)), app_(app) {}

  void AfterPicture() {
    const double now = platform::SystemClock().Seconds();
    switch (stage_) {
      case Stage::menu:
        if (platform::Scenes::Current() != "Menu") return;
        // The menu's clock starts at the first picture that finds it open, so the loading before
        // it is not counted.
        if (!since_) since_ = now;
        CloseTheNews(now - *since_);
        if (now - *since_ < 2) return;
        MapsSystem::MapsManager::LaunchGame(map_, MapsSystem::LaunchType::singleplayer);
        return Next(Stage::spawning, now);
      case Stage::spawning:
        // The limit is tested before the player, so one who turns up after 20 seconds still counts
        // as a failure.
        if (now - *since_ > 20) return Give("nobody came onto " + map_);
        if (Gameplay::GameplayManager::LocalPlayer()) Next(Stage::settling, now);
        return;
      case Stage::settling:
        if (now - *since_ < 1) return;
        follower_.emplace(nobody_, play::RouteFollower::Hands::keys, VELTO_ROUTES,
                          std::vector<std::string>{map_});
        // Without this the first interval would be counted from zero and not from the picture
        // before it.
        last_ = now;
        return Next(Stage::playing, now);
      case Stage::playing:
        intervals_.push_back((now - last_) * 1000);
        last_ = now;
        // Steering goes on after a problem; the last one reported is kept and goes to standard
        // error after the run.
        if (std::string problem; !follower_->Steer(-1, &problem) && !problem.empty()) problems_ = problem;
        if (now - *since_ < kPlaySeconds) return;
        follower_->Let();
        return Give("");
      case Stage::over:
        return;
    }
  }

  /// The figures of the run, or what went wrong.
  std::string Outcome() const {
    // Fewer than ten intervals make no figures. With 600, the median is at index 300 and the 99th
    // percentile at 594.
    if (!failure_.empty() || intervals_.size() < 10)
      return failure_.empty() ? "the run was not played" : failure_;
    std::vector<double> sorted = intervals_;
    std::ranges::sort(sorted);
    const std::optional<double> peak = GameProcess::PeakMebibytesOf(getpid());
    return fmt::format("FIGURES {} {} {}", sorted[sorted.size() / 2], sorted[sorted.size() * 99 / 100],
                       peak.value_or(0));
  }

  const std::string& Problems() const { return problems_; }

 private:
  enum class Stage { menu, spawning, settling, playing, over };

  // A first start shows the news over the menu; a player closes them before choosing a map.
  void CloseTheNews(double seconds) {
    if (seconds < 1 || newsClosed_) return;
    const std::optional<platform::Rect> close = platform::ShownRect("NewsClose");
    if (!close) return;
    // A tap takes two calls: the first pushes Began and sets touched_, the next pushes Ended and,
    // as the exchange then returns true, sets newsClosed_.
    platform::Input::Push(platform::Touch{
        1, touched_ ? platform::TouchPhase::Ended : platform::TouchPhase::Began, close->Center()});
    newsClosed_ = std::exchange(touched_, true);
  }

  void Next(Stage stage, double now) {
    stage_ = stage;
    since_ = now;
  }

  // An empty failure means that the run went to its end. Pictures that still come while the app
  // quits find the over stage and do nothing.
  void Give(std::string failure) {
    failure_ = std::move(failure);
    stage_ = Stage::over;
    app_.RequestQuit();
  }

  std::string map_;
  platform::App& app_;
  Stage stage_ = Stage::menu;
  std::optional<double> since_;
  bool touched_ = false, newsClosed_ = false;
  // Declared before follower_, which is built with it, so that it is destroyed after it.
  support::TestPlayer nobody_{"Bench", platform::SystemClock()};
  std::optional<play::RouteFollower> follower_;
  double last_ = 0;
  std::vector<double> intervals_;  ///< Milliseconds between presented pictures.
  std::string failure_, problems_;
};

}  // namespace

int PlayCourse(const std::string& map, const std::string& server) try {
  const support::TempFolder data;
  const auto app = velto::AssembleGame({.app = {.dataFolder = data.Path()},
                                        .connections = velto::ConnectionsTo(server),
                                        .audio = platform::OpenSoundCard()});
  platform::Service<platform::VoiceDevices>() = platform::OpenVoiceDevices();
  const platform::Vec2i size{1280, 720};
  platform::MainLoop loop(
      *app, [size] { return std::make_unique<platform::Window>("Velto", size); }, size);
  CoursePlayer player(map, *app);
  loop.onPicture = [&player] { player.AfterPicture(); };
  loop.Run();
  if (!player.Problems().empty()) fmt::print(stderr, "{}: {}\n", map, player.Problems());
  // A run that failed without an exception also ends here with exit code 0, so a caller tells it
  // from a good one by the missing word FIGURES.
  fmt::print("{}\n", player.Outcome());
  return 0;
} catch (const std::exception& failure) {
  fmt::print("{}\n", failure.what());
  return 1;
}

}  // namespace bench
