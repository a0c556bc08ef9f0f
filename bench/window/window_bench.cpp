
#include <filesystem>
#include <string>

#include "figure.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "support/server_process.h"
#include "support/temp_folder.h"
#include "window/course_play.h"
#include "window/display.h"
#include "window/game_process.h"

namespace {

// The limits: 0.7 of what a comparable open-source game takes to reach its menu (0.87 s) and holds at its
// peak (220 MiB), and pictures at the 60 cap no further apart than that.
constexpr double kLaunchSeconds = 0.61, kPeakMebibytes = 154, kPictureMilliseconds = 17.5;

bench::GameProcess::Environment Joined(bench::GameProcess::Environment first,
                                       const bench::GameProcess::Environment& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string ServerOf(const support::ServerProcess& server) {
  return "127.0.0.1:" + std::to_string(server.Port());
}

/// From starting the game on a fresh data folder to its menu's first presented picture, through its real
/// window; and what the game holds at its peak once the menu has been up for two seconds.
void LaunchToMenu(benchmark::State& state) {
  const support::TempFolder serverData;
  const support::ServerProcess server(serverData.Path());
  for ([[maybe_unused]] auto _ : state) {
    const support::TempFolder data, marks;
    const std::string mark = marks / "menu";
    const double start = platform::SystemClock().Seconds();
    bench::GameProcess game(bench::GameProcess::Sibling("velto"),
                            {"--data-dir", data.Path(), "--server", ServerOf(server), "--size", "1280x720"},
                            Joined(bench::WindowEnvironment(), {{"VELTO_MENU_MARK", mark}}));
    std::optional<double> shown;
    while (!shown && platform::SystemClock().Seconds() - start < 20) {
      game.Skip(0.002);
      if (const std::optional<std::string> text = platform::ReadFile(mark))
        shown = platform::ParseDouble(platform::Trim(*text));
    }
    if (!shown) return state.SkipWithError("the menu was not shown");
    game.Skip(2);
    const std::optional<double> peak = game.PeakMebibytes();
    if (!peak) return state.SkipWithError("the game ended at its menu");
    bench::Report(state, {.name = "Launch to the menu's first picture", .unit = "s", .under = kLaunchSeconds},
                  *shown - start);
    bench::Report(state, {.name = "Peak memory at the menu", .unit = "MiB", .under = kPeakMebibytes}, *peak);
  }
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);

/// A course played along its route through the keys and the mouse, with its physics, in the game's window at
/// the 60 cap: the times between presented pictures, and the game's peak memory from its start.
void CourseInPlay(benchmark::State& state, const std::string& map, const std::string& name) {
  const support::TempFolder serverData;
  const support::ServerProcess server(serverData.Path());
  for ([[maybe_unused]] auto _ : state) {
    bench::GameProcess game(bench::GameProcess::Sibling("velto-bench"),
                            {bench::kCoursePlayFlag, map, ServerOf(server)}, bench::WindowEnvironment());
    std::optional<std::string> line;
    std::string said = "the course was not played";
    while ((line = game.ReadLine(120)) && !line->starts_with("FIGURES ")) said = *line;
    const std::vector<std::string> words = line ? platform::Split(*line, ' ') : std::vector<std::string>{};
    if (words.size() != 4) return state.SkipWithError(said.c_str());
    const double median = platform::ParseDouble(words[1]).value_or(0);
    const double slowest = platform::ParseDouble(words[2]).value_or(0);
    const double peak = platform::ParseDouble(words[3]).value_or(0);
    bench::Report(
        state, {.name = name + ": median picture time", .unit = "ms", .under = kPictureMilliseconds}, median);
    bench::Report(
        state,
        {.name = name + ": 99th percentile of picture times", .unit = "ms", .under = kPictureMilliseconds},
        slowest);
    bench::Report(
        state, {.name = name + ": peak memory, menu included", .unit = "MiB", .under = kPeakMebibytes}, peak);
  }
}
BENCHMARK_CAPTURE(CourseInPlay, FirstCourse, "FirstCourse", "The first course in play")
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(CourseInPlay, Shuttles, "Shuttles", "Shuttles in play")
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();

}  // namespace
