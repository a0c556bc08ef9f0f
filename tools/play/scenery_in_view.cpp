/*
 * Finds drawn objects by name and projects their positions through the current player's camera.
 * SeeScenery and NotSeeScenery repeat InView until something or nothing is left on the screen,
 * while SceneryMoves takes two looks with PlacesInView, a set time apart, and compares them.
 */
#include <fmt/core.h>

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "script_error.h"
#include "stage.h"

// The verb that looks for a piece of scenery on the current player's screen.
namespace play {
namespace {

/// How many drawn objects of that name stand on the screen, in front of the camera.
int InView(const std::string& name) {
  const platform::Camera* camera = platform::Camera::Main();
  // No camera counts as nothing in view, which also satisfies NotSeeScenery.
  if (!camera) return 0;
  const platform::Vec2i size = platform::Screen::Size();
  int seen = 0;
  for (const platform::MeshRenderer* renderer : platform::FindAll<platform::MeshRenderer>()) {
    // The name must match whole, and a renderer that is not running does not count.
    if (renderer->Object().name != name || !renderer->Running()) continue;
    const platform::Vec3 place = camera->WorldToScreen(renderer->Object().Position());
    // The object's position decides, not the extent of its mesh: a large piece whose origin lies
    // off the screen is not counted, and one behind a wall is.
    if (place.z > 0 && place.x >= 0 && place.y >= 0 && place.x <= size.x && place.y <= size.y) ++seen;
  }
  return seen;
}

/// Where on the screen the drawn objects called `name` under a parent called `parent` stand, in view.
std::vector<platform::Vec3> PlacesInView(const std::string& parent, const std::string& name) {
  std::vector<platform::Vec3> places;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return places;
  for (const platform::MeshRenderer* renderer : platform::FindAll<platform::MeshRenderer>()) {
    const platform::SceneObject& object = renderer->Object();
    if (object.name != name || !object.Parent() || object.Parent()->name != parent || !renderer->Running())
      continue;
    const platform::Vec3 place = camera->WorldToScreen(object.Position());
    // Places beyond the screen's edges are kept, so an object that slides over the edge stays
    // comparable between two looks.
    if (place.z > 0) places.push_back(place);
  }
  return places;
}

}  // namespace

void Stage::SceneryMoves(const Command& command) {
  Current(command);
  const std::string& path = command.words[0];
  const auto slash = path.find('/');
  // The first slash splits the path, so "Bridge/Plank/2" means the parent "Bridge" and the name
  // "Plank/2".
  if (slash == std::string::npos) throw ScriptError(command.line, "the scenery is named PARENT/NAME");
  const std::string parent = path.substr(0, slash);
  const std::string name = path.substr(slash + 1);
  const bool expected = command.words[1] == "yes";
  if (!expected && command.words[1] != "no") throw ScriptError(command.line, "yes or no");
  // Taken at once, without waiting, so earlier lines must have brought the scenery in front of the
  // camera.
  const std::vector<platform::Vec3> before = PlacesInView(parent, name);
  if (before.empty()) throw ScriptError(command.line, fmt::format("no \"{}\" is in view", path));
  world_.Wait(Number(command, 2));
  current_->Game();
  const std::vector<platform::Vec3> after = PlacesInView(parent, name);
  constexpr float kPixels = 2;
  // An object that came or went between the looks counts as movement by itself, and the loop below
  // is then not entered. It also keeps the indexes within both lists.
  bool moved = after.size() != before.size();
  // Places are paired by their order in the two looks, and one pair far enough apart is enough.
  // From (100, 100) to (101, 101) is 1.4 pixels and counts as still; to (102, 101) is 2.2 and
  // counts as moved. These are places on the screen, so a turning camera moves them too.
  for (std::size_t i = 0; !moved && i < after.size(); ++i)
    moved = glm::distance(glm::vec2(after[i]), glm::vec2(before[i])) > kPixels;
  if (moved != expected)
    throw ScriptError(command.line, fmt::format("\"{}\" {}", path, moved ? "moved" : "stood still"));
}

void Stage::SeeScenery(const Command& command) {
  Current(command);
  const std::string& name = command.words[0];
  const auto found = [&] {
    current_->Game();
    return InView(name) > 0;
  };
  if (!WaitUntil(found, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("no \"{}\" is in view", name));
}

void Stage::NotSeeScenery(const Command& command) {
  Current(command);
  const std::string& name = command.words[0];
  const auto gone = [&] {
    current_->Game();
    // The piece may still exist: being off the screen, behind the camera or no longer drawn is
    // enough.
    return InView(name) == 0;
  };
  if (!WaitUntil(gone, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("\"{}\" is still in view", name));
}

}  // namespace play
