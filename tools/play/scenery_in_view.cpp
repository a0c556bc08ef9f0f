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
  if (!camera) return 0;
  const platform::Vec2i size = platform::Screen::Size();
  int seen = 0;
  for (const platform::MeshRenderer* renderer : platform::FindAll<platform::MeshRenderer>()) {
    if (renderer->Object().name != name || !renderer->Running()) continue;
    const platform::Vec3 place = camera->WorldToScreen(renderer->Object().Position());
    if (place.z > 0 && place.x >= 0 && place.y >= 0 && place.x <= size.x && place.y <= size.y) ++seen;
  }
  return seen;
}

}  // namespace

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
    return InView(name) == 0;
  };
  if (!WaitUntil(gone, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("\"{}\" is still in view", name));
}

}  // namespace play
