#include "gameplay/course_run.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include "gameplay/maps/maps_manager.h"
#include "platform/base/clock.h"
#include "platform/device/plan_picture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/screen_reader.h"
#include "support/world/game_world.h"

namespace bench {

int RunCourse() {
  constexpr int kPictures = 600;
  support::GameWorld world;
  world.onLaunch = [](support::TestPlayer&) { platform::Screen::SetSize({1280, 720}); };
  world.Player("Bench");
  if (!world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; })) return 1;
  MapsSystem::MapsManager::LaunchGame("FirstCourse", MapsSystem::LaunchType::singleplayer);
  world.Wait(1);

  // Running forward, so that the picture keeps changing.
  const std::optional<platform::Rect> stick = platform::ShownRect("Stick");
  if (!stick) return 1;
  const platform::Vec2 forward = stick->Center() + platform::Vec2(0, stick->size.y * 0.45f);
  platform::Input::Push(platform::Touch{1, platform::TouchPhase::Began, stick->Center()});
  platform::Input::Push(platform::Touch{1, platform::TouchPhase::Moved, forward});

  platform::OffscreenRenderer renderer;
  renderer.Draw(platform::PlanPicture());
  const double start = platform::SystemClock().Seconds();
  for (int picture = 0; picture < kPictures; ++picture) {
    world.Step();
    renderer.Draw(platform::PlanPicture());
  }
  const double seconds = platform::SystemClock().Seconds() - start;

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("{} {}\n", kPictures / seconds, static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

}  // namespace bench
