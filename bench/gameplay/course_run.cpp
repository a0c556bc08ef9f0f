/*
 * Plays courses without a person at the controls, either to time the drawing or to save pictures.
 * RunCourse picks the mode from its arguments: Measure carries the player along a stored route and
 * prints three numbers, while TakePictures starts a Game for each route file and saves one picture
 * from the start and one from above. The helpers throw when a route, the menu, the player or a
 * file fails, and RunCourse turns that into a line on stderr and exit code 1.
 */
#include "gameplay/course_run.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/device/plan_picture.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/image_formats.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/types/type.h"
#include "platform/ui/screen_reader.h"
#include "support/world/game_world.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using platform::Vec3;

constexpr float kRunSpeed = 15;  // Units a second along the route: a good run's pace.

// Parsed from JSON through Describe, whose strings name the fields in the route file.
struct Route {
  struct Point {
    static void Describe(platform::Type<Point>& type) {
      type.Field("at", &Point::at).Field("how", &Point::how);
    }
    Vec3 at;
    std::string how;
  };
  static void Describe(platform::Type<Route>& type) { type.Field("points", &Route::points); }
  std::vector<Point> points;
};

Route ReadRoute(const std::string& map) {
  const std::optional<std::string> text = platform::ReadFile(std::string(VELTO_ROUTES) + "/" + map + ".json");
  std::optional<Route> route = text ? platform::ParseRecord<Route>(*text) : std::nullopt;
  // Along needs at least one stretch between two points, so a shorter route counts as none.
  if (!route || route->points.size() < 2) throw std::runtime_error("no route for " + map);
  return *route;
}

/// A place along the route this far from its start, and the way on from there.
std::pair<Vec3, Vec3> Along(const Route& route, float distance) {
  // Takes the length of each stretch passed off the distance. With stretches of 10 and 20 units, a
  // distance of 15 passes the first and lands 5 into the second, a quarter of the way.
  for (std::size_t i = 0; i + 1 < route.points.size(); ++i) {
    const Vec3 from = route.points[i].at, to = route.points[i + 1].at;
    const float length = glm::distance(from, to);
    // The last stretch takes whatever distance is left, and the clamp then holds the place at its
    // end. The lower bound on the length avoids a division by zero where two points coincide.
    if (distance <= length || i + 2 == route.points.size()) {
      return {glm::mix(from, to, std::clamp(distance / std::max(length, 1e-3f), 0.0f, 1.0f)),
              platform::Normalized(to - from)};
    }
    distance -= length;
  }
  // Reached when there is no stretch at all, which ReadRoute rules out.
  return {route.points.back().at, platform::kForward};
}

// Construction launches the game and waits until the local player exists on the course, so a
// finished Game is ready to be stepped and drawn.
struct Game {
  explicit Game(const std::string& map) {
    world.onLaunch = [](support::TestPlayer&) { platform::Screen::SetSize({1280, 720}); };
    world.Player("Bench");
    if (!world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }))
      throw std::runtime_error("no menu");
    world.Wait(1);
    // The news that a first start shows would stay over the course.
    if (const std::optional<platform::Rect> close = platform::ShownRect("NewsClose")) {
      // The press and the release are a step apart, so that the game meets them in different
      // frames.
      platform::Input::Push(platform::Touch{1, platform::TouchPhase::Began, close->Center()});
      world.Step();
      platform::Input::Push(platform::Touch{1, platform::TouchPhase::Ended, close->Center()});
      world.Wait(1);
    }
    MapsSystem::MapsManager::LaunchGame(map, MapsSystem::LaunchType::singleplayer);
    if (!world.WaitUntil([] { return Gameplay::GameplayManager::LocalPlayer() != nullptr; }))
      throw std::runtime_error("no player on " + map);
    world.Wait(1);
  }

  /// The player, carried along the route without its physics, so that every course is seen as a run sees it.
  void Carry(const Route& route, float distance) {
    const auto [place, way] = Along(route, distance);
    platform::SceneObject& player = *Gameplay::GameplayManager::LocalPlayer();
    player.SetPosition(place);
    // A stretch straight up or down has no heading on the ground; the player then keeps the
    // rotation it had.
    if (glm::length(Vec3(way.x, 0, way.z)) > 1e-3f)
      player.SetRotation(platform::LookRotation({way.x, 0, way.z}));
  }

  support::GameWorld world;
};

/// Frame times of a run along the route, drawn at 1280x720.
int Measure(const std::string& map) {
  constexpr int kPictures = 600;
  const Route route = ReadRoute(map);
  Game game(map);
  platform::OffscreenRenderer renderer;
  // Drawn outside the timing, so that the cost of a first picture does not enter the samples.
  renderer.Draw(platform::PlanPicture());
  std::vector<double> seconds;
  for (int picture = 0; picture < kPictures; ++picture) {
    const double start = platform::SystemClock().Seconds();
    game.world.Step();
    // The distance follows the picture count, not the clock, so a slow machine sees the same
    // places as a fast one: picture 60 is 15 units along. It comes after the step, so the picture
    // shows the place set here.
    game.Carry(route, picture * kRunSpeed / 60);
    renderer.Draw(platform::PlanPicture());
    seconds.push_back(platform::SystemClock().Seconds() - start);
  }
  // In ascending order, index 300 of the 600 times is the median and index 594 the 99th
  // percentile. Both are printed inverted: 0.01 seconds becomes 100 pictures a second.
  std::ranges::sort(seconds);
  // The peak is that of the whole process, counted in KiB on Linux, hence the division by 1024 for
  // MiB.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("{} {} {}\n", 1 / seconds[seconds.size() / 2], 1 / seconds[seconds.size() * 99 / 100],
             static_cast<double>(usage.ru_maxrss) / 1024);
  return 0;
}

/// A camera high over the course, looking down along it at everything that the map's renderers draw.
platform::View FromAbove() {
  // Starts inside out, with min above max, so that the first solid joined sets both corners.
  platform::Bounds bounds{Vec3(1e9f), Vec3(-1e9f)};
  for (const platform::Solid& solid : platform::MeshRenderer::CollectSolids()) {
    if (solid.layer <= 1) bounds = bounds.Joined(solid.bounds);
  }
  const Vec3 size = bounds.Size(), center = bounds.Center();
  platform::Camera& camera = platform::SceneObject::Create("Overhead").Add<platform::Camera>();
  camera.fieldOfView = 50;
  const float reach = std::max(size.x, size.z);
  const Vec3 back = platform::Normalized(Vec3(-0.3f, 1.1f, -0.55f));
  // Backs away until every corner of the course is in the picture.
  platform::View view;
  // Each try is 5% farther than the last. Past four times the reach the search ends as well, with
  // the last view kept.
  for (float distance = reach * 0.3f;; distance *= 1.05f) {
    camera.Object().SetPosition(center + back * distance);
    camera.Object().LookAt(center);
    view = camera.CurrentView();
    bool fits = true;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose min or max on x, y and z: corner 5 is 101 in binary,
      // so max x, min y and max z.
      const Vec3 point = glm::mix(bounds.min, bounds.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
      const glm::vec4 clip = view.WorldToClip() * glm::vec4(point, 1);
      // A point behind the camera has a negative w and could pass the other two tests after the
      // division. The 0.95 leaves a margin at the picture's edges.
      fits = fits && clip.w > 0 && std::abs(clip.x / clip.w) < 0.95f && std::abs(clip.y / clip.w) < 0.95f;
    }
    if (fits || distance > reach * 4) break;
  }
  // Far enough to take in the course from up here; the max below never brings the fog nearer than
  // the map has it.
  const float reachOfView = glm::distance(camera.Object().Position(), center) + reach;
  view.atmosphere.fogEnd = std::max(view.atmosphere.fogEnd, reachOfView);
  view.atmosphere.fogStart = std::max(view.atmosphere.fogStart, reachOfView * 0.6f);
  view.atmosphere.mistTop = -1e4f;  // The mist is for eyes on the course; from up here it would hide it.
  camera.Object().Destroy();
  return view;
}

int TakePictures(const fs::path& folder) {
  fs::create_directories(folder);
  std::vector<std::string> maps;
  // The file names are the course names: Loop.json gives Loop.
  for (const std::string& file : platform::ListFiles(VELTO_ROUTES)) maps.push_back(fs::path(file).stem());
  std::ranges::sort(maps);
  platform::OffscreenRenderer renderer;
  for (const std::string& map : maps) {
    // Each map gets a game of its own, which ends with the loop's body, while the renderer is
    // shared.
    Game game(map);
    const auto save = [&](const platform::PicturePlan& plan, const std::string& name) {
      std::string error;
      if (!platform::WriteFileSafely((folder / (map + "_" + name + ".png")).string(),
                                     platform::EncodePng(renderer.Picture(plan)), &error))
        throw std::runtime_error(error);
    };
    platform::PicturePlan start = platform::PlanPicture();
    std::erase_if(start.drawLists, [](const platform::DrawList& list) { return !list.toWorld; });
    save(start, "start");
    platform::PicturePlan above = platform::PlanPicture();
    // Replaces the views of the finished plan, so the same scene is drawn through the overhead
    // camera alone.
    above.views = {FromAbove()};
    std::erase_if(above.drawLists, [](const platform::DrawList& list) { return !list.toWorld; });
    save(above, "above");
  }
  return 0;
}

}  // namespace

int RunCourse(int argc, char** argv) try {
  // The flag that chose this mode is argv[1], so the caller must pass at least two entries; what
  // follows them is the course's name or "--pictures FOLDER".
  const std::vector<std::string_view> args(argv + 2, argv + argc);
  if (args.size() == 2 && args[0] == "--pictures") return TakePictures(std::string(args[1]));
  return Measure(args.empty() ? "FirstCourse" : std::string(args[0]));
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}

}  // namespace bench
