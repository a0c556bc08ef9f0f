/*
 * Judges other players by what the current player's camera shows: OthersInView projects their
 * heads onto the screen, and the verbs repeat a test on those figures through WaitUntil until it
 * holds or the time runs out. The time is an optional last word, 5 when absent. SeePlayers also
 * notes where the counted players stand, and SeeMoved compares against those notes, so a script
 * needs a successful SeePlayers first.
 */
#include <fmt/core.h>

#include <map>

#include "core/ui/world_space/world_canvas_element.h"
#include "figure_wears.h"
#include "platform/input/screen.h"
#include "platform/realtime/views/network.h"
#include "platform/realtime/views/transform_view.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "script_error.h"
#include "stage.h"

// The verbs that look at the other players in a room as the current player sees them.
namespace play {
namespace {

constexpr float kHeadHeight = 1.4f;
constexpr float kMovedMetres = 1;

/// Where each player seen at the last `see-players` stood, by view id.
struct NotedPlayers {
  // Keyed by id rather than by pointer, so a figure that has since gone is looked up and not found
  // instead of being reached through a stale pointer.
  std::map<int, platform::Vec3> places;
};

/// The figures of other players whose heads are on the current player's screen.
std::vector<platform::SceneObject*> OthersInView() {
  std::vector<platform::SceneObject*> seen;
  const platform::Camera* camera = platform::Camera::Main();
  if (!camera) return seen;
  const platform::Vec2i size = platform::Screen::Size();
  for (platform::realtime::TransformView* figure : platform::FindAll<platform::realtime::TransformView>()) {
    const auto* view = figure->Object().Get<platform::realtime::NetworkView>();
    // Figures without a network view and the current player's own are passed over.
    if (!view || view->IsMine()) continue;
    // The point tested lies above the figure's origin: a figure at (2, 0, 5) is tested at (2, 1.4,
    // 5).
    const platform::Vec3 head =
        camera->WorldToScreen(figure->Object().Position() + platform::Vec3(0, kHeadHeight, 0));
    // The depth must be positive because a point behind the camera can also project inside the
    // screen's bounds. Nothing here tests for walls in between, so a hidden head still counts.
    if (head.z > 0 && head.x >= 0 && head.y >= 0 && head.x <= size.x && head.y <= size.y)
      seen.push_back(&figure->Object());
  }
  return seen;
}

/// The labels that float over a figure stand apart from it, on the scene's world canvas.
bool SignHolds(const platform::SceneObject& figure, const std::string& text) {
  for (UI::WorldSpace::WorldCanvasElement* sign : figure.GetAllBelow<UI::WorldSpace::WorldCanvasElement>()) {
    const UI::WorldSpace::WorldCanvasUIElement* label = sign->DisplayElement();
    if (!label) continue;
    for (const platform::Text* shown : label->Object().GetAllBelow<platform::Text>()) {
      // Text that is not running does not count. The match is on a part of the text and heeds
      // case.
      if (shown->Running() && shown->text.find(text) != std::string::npos) return true;
    }
  }
  return false;
}

/// Waits until one of the other players in view passes `test`.
template <class Test>
bool SomeoneInView(Test test) {
  // One look at this moment, false when nobody is in view; the waiting is done by the callers.
  for (const platform::SceneObject* figure : OthersInView()) {
    if (test(*figure)) return true;
  }
  return false;
}

}  // namespace

void Stage::SeeWearing(const Command& command) {
  Current(command);
  const std::string& item = command.words[0];
  const auto found = [&] {
    current_->Game();
    return SomeoneInView([&](const platform::SceneObject& figure) { return Wears(figure, item); });
  };
  if (!WaitUntil(found, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("no other player in view wears {}", item));
}

void Stage::SeeSign(const Command& command) {
  Current(command);
  const std::string& text = command.words[0];
  const auto found = [&] {
    current_->Game();
    return SomeoneInView([&](const platform::SceneObject& figure) { return SignHolds(figure, text); });
  };
  if (!WaitUntil(found, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("no sign over another player in view holds \"{}\"", text));
}

void Stage::SeePlayers(const Command& command) {
  Current(command);
  // A fraction is cut off, so 2.7 asks for 2 players.
  const auto wanted = static_cast<std::size_t>(Number(command, 0));
  std::vector<platform::SceneObject*> seen;
  const auto counted = [&] {
    current_->Game();
    // Kept outside the lambda, so that the error message and the notes below use the result of the
    // last look.
    seen = OthersInView();
    // The count must match exactly: 3 in view does not satisfy 2, and 0 asks for an empty view.
    return seen.size() == wanted;
  };
  if (!WaitUntil(counted, command.words.size() > 1 ? Number(command, 1) : 5, command.line))
    throw ScriptError(command.line, fmt::format("can see {} other players, not {}", seen.size(), wanted));
  auto& noted = platform::Slot<NotedPlayers>().places;
  // Done after the wait has succeeded, so a failed count leaves the earlier notes alone. Clearing
  // drops players who were noted before but are not in view now.
  noted.clear();
  // The view needs no null check, since OthersInView lets through only figures that have one.
  for (platform::SceneObject* figure : seen)
    noted[figure->Get<platform::realtime::NetworkView>()->ViewId()] = figure->Position();
}

void Stage::SeeMoved(const Command& command) {
  Current(command);
  const auto moved = [&] {
    current_->Game();
    for (const auto& [viewId, place] : platform::Slot<NotedPlayers>().places) {
      const platform::realtime::NetworkView* view = platform::realtime::Network::FindView(viewId);
      // Measured in a straight line, height included, from the noted place, which stays fixed
      // during the wait: slow steps add up, while walking off and back may not. One player is
      // enough, and one whose view is gone does not count.
      if (view && glm::distance(view->Object().Position(), place) >= kMovedMetres) return true;
    }
    return false;
  };
  if (!WaitUntil(moved, command.words.empty() ? 5 : Number(command, 0), command.line))
    throw ScriptError(command.line, "none of the players seen last has moved");
}

}  // namespace play
