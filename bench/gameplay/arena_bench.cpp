#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "figure.h"
#include "gameplay/arena_run.h"

namespace {

/// An arena in a round with its room filled by bots, in a process of its own: a frame's logic while each
/// picture is drawn, and the pictures.
void Arena(benchmark::State& state, const std::string& map, const std::string& name, int racers,
           double logicMilliseconds) {
  for ([[maybe_unused]] auto repetition : state) {
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                bench::kArenaRunFlag + " " + map + " " + std::to_string(racers);
    const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    double logic = 0, pictures = 0, slowest = 0, found = 0, alone = 0;
    if (!run ||
        std::fscanf(run.get(), "%lf %lf %lf %lf %lf", &logic, &pictures, &slowest, &found, &alone) != 5)
      return state.SkipWithError("the arena could not be played");
    bench::Report(state, {.name = name + ": racers", .unit = "", .atLeast = static_cast<double>(racers)},
                  found);
    bench::Report(state, {.name = name + ": a frame's logic", .unit = "ms", .under = logicMilliseconds},
                  logic);
    bench::Report(state, {.name = name + ": pictures, 1280x720", .unit = "a second", .atLeast = 60},
                  pictures);
    bench::Report(state, {.name = name + ": 99th percentile of a frame", .unit = "ms", .under = 25}, slowest);
  }
}
BENCHMARK_CAPTURE(Arena, TileFall10, "TileFall", "Tile Fall, 10 racers", 10, 0.3)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(Arena, CrumbleIsle10, "CrumbleIsle", "Crumble Isle, 10 racers", 10, 0.3)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(Arena, TileFall40, "TileFall", "Tile Fall, 40 racers", 40, 1.0)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();
BENCHMARK_CAPTURE(Arena, CrumbleIsle40, "CrumbleIsle", "Crumble Isle, 40 racers", 40, 1.0)
    ->Iterations(1)
    ->Repetitions(3)
    ->DisplayAggregatesOnly();

}  // namespace
