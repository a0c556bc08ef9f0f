#include "gameplay/arena_run.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "gameplay/maps/maps_manager.h"
#include "platform/base/clock.h"
#include "platform/device/plan_picture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen_reader.h"
#include "race/bots/ai_parameters.h"
#include "race/rules/race_game_manager.h"
#include "support/world/game_world.h"

namespace bench {
namespace {

using MultiplierSystem::RaceGameManager;

bool RaceRuns() {
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  return info && info->state == MultiplierSystem::RaceRecord::RaceState::Started;
}

int Racers() {
  const RaceGameManager::RaceInfo* info = RaceGameManager::Info();
  return info ? static_cast<int>(info->participants.size()) : 0;
}

int Fail(const std::string& why) {
  fmt::print(stderr, "{}\n", why);
  return 1;
}

double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace

int RunArena(std::string_view map, int racers) {
  constexpr int kPictures = 600;
  support::GameWorld world;
  world.Server().SetSetting("networking_MaxPlayersInRoom", racers);
  world.onLaunch = [](support::TestPlayer&) { platform::Screen::SetSize({1280, 720}); };
  world.Player("Bench");
  if (!world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; })) return Fail("no menu");
  // Bots come quicker than in play, so that a large room fills before its first round.
  AI::Scriptables::ai_Parameters::Instance()->SpawnTimer = 0.25f;
  MapsSystem::MapsManager::LaunchGame(std::string(map), MapsSystem::LaunchType::singleplayer);
  if (!world.WaitUntil([racers] { return Racers() >= racers; }, 0.25 * racers + 20))
    return Fail(fmt::format("{} racers of {}", Racers(), racers));
  if (!world.WaitUntil(RaceRuns, 40)) return Fail("the round did not start");

  // Running forward, so that the floor falls under the player too and the picture keeps changing.
  const std::optional<platform::Rect> stick = platform::ShownRect("Stick");
  if (!stick) return Fail("no stick");
  const platform::Vec2 forward = stick->Center() + platform::Vec2(0, stick->size.y * 0.45f);
  platform::Input::Push(platform::Touch{1, platform::TouchPhase::Began, stick->Center()});
  platform::Input::Push(platform::Touch{1, platform::TouchPhase::Moved, forward});

  platform::OffscreenRenderer renderer;
  renderer.Draw(platform::PlanPicture());
  const platform::Clock& clock = platform::SystemClock();
  std::vector<double> logic, frames;
  const double start = clock.Seconds();
  for (int picture = 0; picture < kPictures; ++picture) {
    const double begun = clock.Seconds();
    world.Step();
    const double stepped = clock.Seconds();
    renderer.Draw(platform::PlanPicture());
    logic.push_back((stepped - begun) * 1000);
    frames.push_back((clock.Seconds() - begun) * 1000);
  }
  const double seconds = clock.Seconds() - start;
  // The same logic with frames run back to back, nothing drawn and no pause between them: what a frame costs
  // while its memory is still in the caches. It is no game's frame: a pause as long as a picture, with
  // nothing drawn in it, costs the next frame as much as the drawing does.
  std::vector<double> backToBack;
  for (int frame = 0; frame < kPictures / 2; ++frame) {
    const double begun = clock.Seconds();
    world.Step();
    backToBack.push_back((clock.Seconds() - begun) * 1000);
  }
  fmt::print("{} {} {} {} {}\n", Quantile(logic, 0.5), kPictures / seconds, Quantile(frames, 0.99), Racers(),
             Quantile(backToBack, 0.5));
  return 0;
}

}  // namespace bench
