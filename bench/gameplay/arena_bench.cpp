#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "figure.h"
#include "gameplay/arena_run.h"

namespace {

/// An arena in a round against nine bots, in a process of its own: a frame's logic, and the pictures.
void Arena(benchmark::State& state, const std::string& map, const std::string& name) {
  for ([[maybe_unused]] auto repetition : state) {
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " " + bench::kArenaRunFlag + " " + map;
    const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    double logic = 0, pictures = 0, slowest = 0, racers = 0;
    if (!run || std::fscanf(run.get(), "%lf %lf %lf %lf", &logic, &pictures, &slowest, &racers) != 4)
      return state.SkipWithError("the arena could not be played");
    bench::Report(state, {.name = name + ": racers", .unit = "", .atLeast = 10}, racers);
    bench::Report(state, {.name = name + ": a frame's logic", .unit = "ms", .under = 0.5}, logic);
    bench::Report(state, {.name = name + ": pictures, 1280x720", .unit = "a second", .atLeast = 60},
                  pictures);
    bench::Report(state, {.name = name + ": 99th percentile of a frame", .unit = "ms", .under = 25}, slowest);
  }
}
BENCHMARK_CAPTURE(Arena, TileFall, "TileFall", "Tile Fall, ten racers")->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(Arena, CrumbleIsle, "CrumbleIsle", "Crumble Isle, ten racers")
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
