#include <unistd.h>

#include "assembly/game.h"
#include "figure.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/device/frame_pacer.h"
#include "platform/scene/scenes.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

/// Steps the game as the window paces it until the condition holds; false after 10 seconds.
bool StepUntil(platform::App& app, const std::function<bool()>& condition) {
  const double start = platform::SystemClock().Seconds();
  platform::FramePacer pacer;
  while (!condition()) {
    const double now = platform::SystemClock().Seconds();
    if (now - start > 10) return false;
    for (int due = pacer.TakeDueFrames(now, app.TargetFrameRate()); due > 0; --due) app.Step();
    usleep(500);
  }
  return true;
}

/// From the launch button of a map's pop-up in the menu to the player standing on the first course, played
/// alone. Pictures are not drawn.
void LaunchToSpawn(benchmark::State& state) {
  const support::TempFolder serverData;
  const support::ServerProcess server(serverData.Path());
  for ([[maybe_unused]] auto _ : state) {
    const support::TempFolder data;
    const auto app = velto::AssembleGame(
        {.app = {.dataFolder = data.Path()},
         .connections = velto::ConnectionsTo("127.0.0.1:" + std::to_string(server.Port()))});
    if (!StepUntil(*app, [] { return platform::Scenes::Current() == "Menu"; }))
      return state.SkipWithError("the menu did not come");
    const double start = platform::SystemClock().Seconds();
    MapsSystem::MapsManager::LaunchGame("FirstCourse", MapsSystem::LaunchType::singleplayer);
    if (!StepUntil(*app, [] { return Gameplay::GameplayManager::LocalPlayer() != nullptr; }))
      return state.SkipWithError("the player did not come");
    bench::Report(state, {.name = "Launch button to spawn, offline", .unit = "s", .under = 0.3},
                  platform::SystemClock().Seconds() - start);
  }
}
BENCHMARK(LaunchToSpawn)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly()->Unit(benchmark::kSecond);

}  // namespace
