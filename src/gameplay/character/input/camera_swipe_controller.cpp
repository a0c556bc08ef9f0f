/*
 * Reads the frame's touches and turns them into zone events. Add, Track and Drop follow each
 * finger in touches_ by its id, and Tell passes the result to every InputZone, whose Drag and Up
 * heed only the finger that pressed it last. Pressed zones block others through one shared list,
 * so the entries a press adds have to be taken out by the matching Up or Clear. When the last
 * touch is gone, ClearAll resets everything once.
 */
#include "gameplay/character/input/camera_swipe_controller.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/scene/types/type.h"
#include "platform/ui/pointers.h"

namespace CharacterModule {
namespace {

using platform::Vec2;

/// The rectangles that pressed zones keep from other fingers, shared by all zones. One entry per press.
struct BlockedZones {
  std::vector<platform::Ref<platform::UiRect>> zones;
};

std::vector<platform::Ref<platform::UiRect>>& Blocked() { return platform::Slot<BlockedZones>().zones; }

}  // namespace

VELTO_COMPONENT(CameraSwipeController);

// With a dragMagnitude of (10, 10), a finger that moves from (0, 0) to (4, 3) is not dragging yet;
// at (12, 3) it is, and delta is (8, 0), so the movement before the threshold is never reported.
bool CameraSwipeController::TouchInfo::CalculateDraging(Vec2 position, Vec2 dragMagnitude) {
  delta = position - tempPoint;
  startDelta = position - startInputPoint;
  tempPoint = position;
  if (std::abs(startDelta.x) >= dragMagnitude.x) isDragging = true;
  if (std::abs(startDelta.y) >= dragMagnitude.y) isDragging = true;
  return isDragging;
}

void CameraSwipeController::InputZone::Describe(platform::Type<InputZone>& type) {
  type.Field("id", &InputZone::id)
      .Field("enabled", &InputZone::enabled)
      .Field("zone", &InputZone::zone)
      .Field("onDown", &InputZone::onDown)
      .Field("onUp", &InputZone::onUp)
      .Field("dragFilter", &InputZone::dragFilter)
      .Field("onDrag", &InputZone::onDrag)
      .Field("holdMagnitude", &InputZone::holdMagnitude)
      .Field("onHoldAfterDrag", &InputZone::onHoldAfterDrag)
      .Field("blockingZones", &InputZone::blockingZones);
}

bool CameraSwipeController::InputZone::CheckZone(Vec2 position) const {
  if (!enabled || !zone || !zone->Object().ActiveInHierarchy()) return false;
  // Blocking stops new presses only; a zone already pressed keeps its finger.
  if (std::ranges::find(Blocked(), zone) != Blocked().end()) return false;
  if (!zone->ScreenRect().Contains(position)) return false;
  // A touch belongs to the control it starts on: one that starts on the jump button, or on any button over
  // the look zone, never turns the view, while another finger may still look.
  const platform::SceneObject* front = platform::Pointers::At(position).object;
  return !front || front->IsWithin(zone->Object());
}

void CameraSwipeController::InputZone::Down(Vec2 position, int finger) {
  if (!CheckZone(position)) return;
  // A second finger on a pressed zone takes it over, but must not block again what only one release frees.
  if (!pressedDown) Blocked().insert(Blocked().end(), blockingZones.begin(), blockingZones.end());
  // From here on, the earlier finger's drags and release are ignored.
  lastTourch = finger;
  pressedDown = true;
  onDown.Invoke(Vec2{position});
}

void CameraSwipeController::InputZone::Up(Vec2 position, int finger) {
  if (!pressedDown || lastTourch != finger) return;
  Unblock();
  onUp.Invoke(Vec2{position});
  pressedDown = false;
}

// Takes out one entry for each blocking zone, not all equal ones, since another pressed zone may
// block the same rectangle.
void CameraSwipeController::InputZone::Unblock() const {
  for (const auto& blocking : blockingZones) {
    if (const auto found = std::ranges::find(Blocked(), blocking); found != Blocked().end())
      Blocked().erase(found);
  }
}

void CameraSwipeController::InputZone::Drag(Vec2 delta, int finger) {
  if (!pressedDown || lastTourch != finger) return;
  // The raw step is measured; the filter applies only to what onDrag receives.
  if (glm::length(delta) >= holdMagnitude) {
    onDrag.Invoke(dragFilter.FilterData(delta));
  } else {
    onHoldAfterDrag.Invoke();
  }
}

void CameraSwipeController::InputZone::Clear() {
  // Only a pressed zone has entries in the list; unblocking otherwise could free a rectangle that
  // another zone blocks.
  if (pressedDown) Unblock();
  pressedDown = false;
  lastTourch = -1;
  // Invoked even when the zone was not pressed, so listeners must accept a release without a
  // press.
  onUp.Invoke(Vec2());
}

void CameraSwipeController::Describe(platform::Type<CameraSwipeController>& type) {
  type.Base<JoystickInput>()
      .Field("dragMagnitude", &CameraSwipeController::dragMagnitude)
      .Field("inputZones", &CameraSwipeController::inputZones)
      .Field("onTouchesClean", &CameraSwipeController::onTouchesClean)
      .Method("SetZoneEnabled", &CameraSwipeController::SetZoneEnabled)
      .Order(-20);
}

void CameraSwipeController::SetZoneEnabled(const std::string& command) {
  const std::size_t slash = command.find('/');
  if (slash == std::string::npos) return;
  const auto zone = std::ranges::find(inputZones, command.substr(0, slash), &InputZone::id);
  // Any text but "true", in whatever case, disables. A zone disabled while pressed still gets its
  // finger's drags and release.
  if (zone != inputZones.end()) zone->enabled = platform::ToLower(command.substr(slash + 1)) == "true";
}

void CameraSwipeController::OnUpdate() {
  const std::vector<platform::Touch>& touches = platform::Input::Touches();
  if (touches.empty()) {
    // Runs once per quiet spell: the flag is set again only when touches return.
    if (std::exchange(isDirty_, false)) ClearAll();
    return;
  }
  isDirty_ = true;
  for (const platform::Touch& touch : touches) {
    if (touch.phase == platform::TouchPhase::Began)
      Add(touch);
    else if (touch.Over())
      Drop(touch);  // A cancelled touch ends too, or its zone would stay pressed.
    else
      Track(touch);
  }
}

void CameraSwipeController::Add(const platform::Touch& touch) {
  if (!touches_.try_emplace(touch.finger, touch.position).second) return;
  // Tell starts from the last zone, so a later zone's press can block earlier zones for this same
  // touch.
  Tell([&](InputZone& zone) { zone.Down(touch.position, touch.finger); });
}

void CameraSwipeController::Track(const platform::Touch& touch) {
  const auto found = touches_.find(touch.finger);
  // A finger whose start was not seen, such as one already down when the component is enabled, is
  // ignored.
  if (found == touches_.end() || !found->second.CalculateDraging(touch.position, dragMagnitude)) return;
  Tell([&](InputZone& zone) { zone.Drag(found->second.delta, touch.finger); });
}

void CameraSwipeController::Drop(const platform::Touch& touch) {
  Tell([&](InputZone& zone) { zone.Up(touch.position, touch.finger); });
  touches_.erase(touch.finger);
}

void CameraSwipeController::ClearAll() {
  touches_.clear();
  Tell([](InputZone& zone) { zone.Clear(); });
  onTouchesClean.Invoke();
}

}  // namespace CharacterModule
