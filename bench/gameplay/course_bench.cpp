#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "figure.h"
#include "gameplay/course_run.h"

namespace {

struct CourseRun {
  double median = 0;   ///< Pictures a second.
  double slowest = 0;  ///< At the 99th percentile of picture times.
  double mebibytes = 0;
};

/// A run along a course's route in a process of its own; none when it could not be played.
std::optional<CourseRun> Run(const std::string& map) {
  const std::string command =
      std::filesystem::read_symlink("/proc/self/exe").string() + " " + bench::kCourseRunFlag + " " + map;
  const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
  CourseRun result;
  if (!run || std::fscanf(run.get(), "%lf %lf %lf", &result.median, &result.slowest, &result.mebibytes) != 3)
    return std::nullopt;
  return result;
}

/// The game on its first course: pictures a second, and its peak memory.
void FirstCourse(benchmark::State& state) {
  for ([[maybe_unused]] auto repetition : state) {
    const std::optional<CourseRun> run = Run("FirstCourse");
    if (!run) return state.SkipWithError("the course could not be played");
    const double pictures = run->median, mebibytes = run->mebibytes;
    bench::Report(
        state, {.name = "Pictures of the first course in play, 1280x720", .unit = "a second", .atLeast = 60},
        pictures);
    bench::Report(state, {.name = "Peak memory of a game on the first course", .unit = "MiB", .under = 200},
                  mebibytes);
  }
}
BENCHMARK(FirstCourse)->Iterations(1)->Repetitions(3);

/// The course that draws slowest, found with one run of each, then run again for its figures.
void HeaviestCourse(benchmark::State& state) {
  static const std::string heaviest = [] {
    std::string slowest;
    double least = 1e9;
    for (const std::string map :
         {"FirstCourse", "SkyLift", "LongFall", "SteppingStones", "Terraces", "Ferries", "SurfLine",
          "Switchback", "Loop", "TheLeap", "Slalom", "Shuttles"}) {
      const std::optional<CourseRun> run = Run(map);
      if (run && run->median < least) least = run->median, slowest = map;
    }
    std::fprintf(stderr, "The heaviest course: %s\n", slowest.c_str());
    return slowest;
  }();
  for ([[maybe_unused]] auto repetition : state) {
    const std::optional<CourseRun> run = heaviest.empty() ? std::nullopt : Run(heaviest);
    if (!run) return state.SkipWithError("the courses could not be played");
    bench::Report(
        state,
        {.name = "Pictures of the heaviest course, 1280x720, median", .unit = "a second", .atLeast = 60},
        run->median);
    bench::Report(
        state,
        {.name = "The same, at the 99th percentile of picture times", .unit = "a second", .atLeast = 60},
        run->slowest);
  }
}
BENCHMARK(HeaviestCourse)->Iterations(1)->Repetitions(3);

}  // namespace
