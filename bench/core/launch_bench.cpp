#include <unistd.h>

#include "assembly/game.h"
#include "figure.h"
#include "platform/device/frame_pacer.h"
#include "platform/scene/scenes.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

/// From assembling a game on a fresh data folder to its first frame in the menu, with a local server and
/// frames paced as the window paces them. Pictures are not drawn.
void LaunchToMenu(benchmark::State& state) {
  const support::TempFolder serverData;
  const support::ServerProcess server(serverData.Path());
  for ([[maybe_unused]] auto _ : state) {
    const support::TempFolder data;
    const double start = platform::SystemClock().Seconds();
    const auto app = velto::AssembleGame(
        {.app = {.dataFolder = data.Path()},
         .connections = velto::ConnectionsTo("127.0.0.1:" + std::to_string(server.Port()))});
    platform::FramePacer pacer;
    while (platform::Scenes::Current() != "Menu") {
      const double now = platform::SystemClock().Seconds();
      if (now - start > 10) return state.SkipWithError("the menu did not come");
      for (int due = pacer.TakeDueFrames(now, app->TargetFrameRate()); due > 0; --due) app->Step();
      usleep(500);
    }
    bench::Report(state, {.name = "Launch to menu, local server", .unit = "s", .under = 0.6},
                  platform::SystemClock().Seconds() - start);
  }
}
BENCHMARK(LaunchToMenu)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);

}  // namespace
