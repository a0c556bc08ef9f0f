#include <cstdio>
#include <filesystem>
#include <memory>

#include "figure.h"
#include "gameplay/course_run.h"

namespace {

/// The game on its first course, in a process of its own: pictures a second, and its peak memory.
void FirstCourse(benchmark::State& state) {
  for ([[maybe_unused]] auto repetition : state) {
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " " + bench::kCourseRunFlag;
    const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    double pictures = 0, mebibytes = 0;
    if (!run || std::fscanf(run.get(), "%lf %lf", &pictures, &mebibytes) != 2)
      return state.SkipWithError("the course could not be played");
    bench::Report(
        state, {.name = "Pictures of the first course in play, 1280x720", .unit = "a second", .atLeast = 60},
        pictures);
    bench::Report(state, {.name = "Peak memory of a game on the first course", .unit = "MiB", .under = 200},
                  mebibytes);
  }
}
BENCHMARK(FirstCourse)->Iterations(1)->Repetitions(3);

}  // namespace
