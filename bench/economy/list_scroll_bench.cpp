/*
 * Measures how many pictures a second the game draws while a long list scrolls. Each benchmark
 * gives a window to ScrollList, which starts a local server and a game, steps to the menu, opens
 * the window and finds its list. Only then does the clock start, around a loop that moves the
 * list, steps the game and draws.
 */
#include <unistd.h>

#include "assembly/game.h"
#include "core/ui/lists/section_filter_block.h"
#include "core/ui/windows/ui_panel_loader.h"
#include "figure.h"
#include "platform/base/clock.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/render/plan_scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/scroll_view.h"
#include "support/server_process.h"
#include "support/temp_folder.h"

namespace {

/// The longest tab of a window of the menu, scrolled up and down, drawn at 1280x720. A window that does not
/// open on that tab is shown it first.
void ScrollList(benchmark::State& state, const char* window, const char* name, const char* tab = nullptr) {
  // The order of these locals matters: they are destroyed in reverse, so the app goes before its
  // data folder, and the server before its own.
  const support::TempFolder serverData;
  const support::ServerProcess server(serverData.Path());
  const support::TempFolder data;
  const auto app = velto::AssembleGame(
      {.app = {.dataFolder = data.Path()},
       .connections = velto::ConnectionsTo("127.0.0.1:" + std::to_string(server.Port()))});
  const double start = platform::SystemClock().Seconds();
  while (platform::Scenes::Current() != "Menu") {
    if (platform::SystemClock().Seconds() - start > 10) return state.SkipWithError("the menu did not come");
    app->Step();
    usleep(500);
  }
  if (!Utility::UIPanelLoader::Load(window)) return state.SkipWithError("no such window");
  for (int frame = 0; frame < 60; ++frame) app->Step();
  if (tab) {
    for (SectionFilterBlock* filter : platform::FindAll<SectionFilterBlock>()) {
      if (filter->sectionID == tab) filter->Select();
    }
    for (int frame = 0; frame < 30; ++frame) app->Step();
  }
  platform::ScrollView* list = nullptr;
  for (platform::ScrollView* view : platform::FindAll<platform::ScrollView>()) {
    // A range above zero means that there is something to scroll to; of several such views the
    // last one found is kept.
    if (view->Range().y > 0) list = view;
  }
  if (!list) return state.SkipWithError("the list does not scroll");

  platform::OffscreenRenderer renderer;
  // One picture is drawn before the clock starts, which keeps the cost of the first out of the
  // figure.
  renderer.Draw(platform::PlanScene());
  const double begin = platform::SystemClock().Seconds();
  int frame = 0;
  while (state.KeepRunning()) {
    // Down and back in 120 frames: frame 30 has phase 0.5 and half the range, frame 60 phase 1 and
    // the far end, frame 90 phase 1.5 and half the range again. The 120 iterations of each
    // benchmark make one such trip.
    const float phase = static_cast<float>(frame++ % 120) / 60.0f;
    list->SetOffset({0, list->Range().y * (phase < 1 ? phase : 2 - phase)});
    app->Step();
    renderer.Draw(platform::PlanScene());
  }
  // The rate comes from the clock read above: 120 iterations in 1.5 seconds give 80.
  bench::Report(state, {.name = name, .unit = "a second", .atLeast = 60},
                static_cast<double>(state.iterations()) / (platform::SystemClock().Seconds() - begin));
}
void MarketScroll(benchmark::State& state) {
  ScrollList(state, "MarketWindow", "Pictures of the market's suits while scrolled, 1280x720");
}
BENCHMARK(MarketScroll)->Iterations(120)->Repetitions(5)->DisplayAggregatesOnly();

// Its figure is filmed into a texture in every picture as well.
void WardrobeScroll(benchmark::State& state) {
  ScrollList(state, "CustomizationWindow", "Pictures of the wardrobe's suits while scrolled, 1280x720");
}
BENCHMARK(WardrobeScroll)->Iterations(120)->Repetitions(5)->DisplayAggregatesOnly();

void CasesScroll(benchmark::State& state) {
  ScrollList(state, "CasesScreen", "Pictures of what a Legend case can give while scrolled, 1280x720",
             "case_legend");
}
BENCHMARK(CasesScroll)->Iterations(120)->Repetitions(5)->DisplayAggregatesOnly();

}  // namespace
