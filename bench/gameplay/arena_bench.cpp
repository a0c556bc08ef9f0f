/*
 * Runs this same program again as a child process that plays one arena round, reads five numbers
 * from its output and reports them as figures. A table of cases gives the map, the racers and the
 * limit on logic time; the cases are registered while static objects are initialised.
 */
#include <fmt/core.h>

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
    // The link leads to the running binary. For the first case the command ends in "--arena-run
    // TileFall 10".
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " +
                                bench::kArenaRunFlag + " " + map + " " + std::to_string(racers);
    // With pclose as the deleter, every way out of the loop body waits for the child; it is not
    // called on null.
    const std::unique_ptr<FILE, int (*)(FILE*)> run(popen(command.c_str(), "r"), pclose);
    double logic = 0, pictures = 0, slowest = 0, found = 0, backToBack = 0;
    // The order must match the line that RunArena prints. It sends its failures to stderr, so a
    // failed run leaves fewer than five numbers here.
    if (!run ||
        std::fscanf(run.get(), "%lf %lf %lf %lf %lf", &logic, &pictures, &slowest, &found, &backToBack) != 5)
      return state.SkipWithError("the arena could not be played");
    // A room less full than asked would make the other figures describe a lighter round.
    bench::Report(state, {.name = name + ": racers", .unit = "", .atLeast = static_cast<double>(racers)},
                  found);
    bench::Report(state, {.name = name + ": a frame's logic", .unit = "ms", .under = logicMilliseconds},
                  logic);
    bench::Report(state, {.name = name + ": a frame's logic, frames back to back", .unit = "ms"}, backToBack);
    bench::Report(state, {.name = name + ": pictures, 1280x720", .unit = "a second", .atLeast = 60},
                  pictures);
    bench::Report(state, {.name = name + ": 99th percentile of a frame", .unit = "ms", .under = 25}, slowest);
  }
}

struct ArenaCase {
  const char* map;
  const char* name;
  int racers;
  double logicMilliseconds;
};

// The value itself does not matter: initialising it runs the lambda, which registers the cases.
const bool registered = [] {
  for (const ArenaCase& arena : {ArenaCase{"TileFall", "Tile Fall", 10, 0.3},
                                 {"CrumbleIsle", "Crumble Isle", 10, 0.3},
                                 {"TileFall", "Tile Fall", 40, 1.0},
                                 {"CrumbleIsle", "Crumble Isle", 40, 1.0}}) {
    const std::string name = fmt::format("{}, {} racers", arena.name, arena.racers);
    // The case and its name are captured by copy, because the function runs after the loop's list
    // is gone.
    benchmark::RegisterBenchmark(("Arena/" + name).c_str(),
                                 [arena, name](benchmark::State& state) {
                                   Arena(state, arena.map, name, arena.racers, arena.logicMilliseconds);
                                 })
        ->Iterations(1)
        ->Repetitions(3)
        ->DisplayAggregatesOnly();
  }
  return true;
}();

}  // namespace
