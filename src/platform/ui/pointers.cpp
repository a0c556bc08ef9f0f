/*
 * Hands each frame's touches and wheel steps to listeners on scene objects. A touch that begins
 * over a catching widget makes a contact, kept by finger, that remembers what was hit, pressed and
 * dragged. Later touches of that finger work on this contact until its end removes it. A drag may
 * take the finger over from the pressed object, which then gets its release early and no click.
 */
#include "platform/ui/pointers.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

constexpr float kDragThreshold = 0.015f;  // Of the screen's height.

template <class Listener>
std::vector<Listener*> RunningListeners(const SceneObject* object) {
  std::vector<Listener*> listeners = object ? object->GetAll<Listener>() : std::vector<Listener*>();
  // The listener interfaces do not derive from Component, so this casts across to it. As a
  // reference cast it throws std::bad_cast for a listener that is no Component.
  std::erase_if(listeners, [](Listener* listener) { return !dynamic_cast<Component&>(*listener).Running(); });
  return listeners;
}

template <class Listener>
void Tell(const SceneObject* object, void (Listener::*notice)(const Pointer&), const Pointer& pointer) {
  for (Listener* listener : RunningListeners<Listener>(object)) {
    Guarded(object->name, [&] { (listener->*notice)(pointer); });
  }
}

SceneObject* PressTarget(SceneObject* object) {
  while (object && RunningListeners<PressListener>(object).empty()) object = object->Parent();
  return object;
}

SceneObject* DragTarget(SceneObject* object, Vec2 direction) {
  const auto accepts = [&](const DragListener* listener) { return listener->AcceptsDrag(direction); };
  // none_of is true for an empty list, so objects without drag listeners are passed over like
  // those that refuse the direction.
  while (object && std::ranges::none_of(RunningListeners<DragListener>(object), accepts))
    object = object->Parent();
  return object;
}

}  // namespace

Pointers::Pointers() {
  Slot<Input>();
  App::Current().Every(Phase::Interact, [this] { Dispatch(); });
}

Pointers::Hit Pointers::At(Vec2 pixel) {
  Hit hit;
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    const Rect shown = placement.Shown();
    if (placement.touchable && widget.CatchesTouches() && !shown.Empty() && shown.Contains(pixel)) {
      // A later match replaces an earlier one, so the frontmost wins only as long as the visit
      // runs from back to front.
      hit = {&widget.Object(), placement.interactable};
    }
  });
  return hit;
}

void Pointers::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    const auto found = contacts_.find(touch.finger);
    if (found == contacts_.end()) continue;
    Contact& contact = found->second;
    contact.pointer.position = touch.position;
    contact.pointer.delta = touch.delta;
    if (touch.delta != Vec2()) Move(contact);
    // The contact leaves the map before its listeners run; the extracted node keeps it alive until
    // Lift returns.
    if (touch.Over()) Lift(contacts_.extract(found).mapped(), touch.phase == TouchPhase::Cancelled);
  }
  for (const WheelEvent& wheel : Input::Wheel()) {
    SceneObject* hit = At(wheel.position).object;
    SceneObject* target = DragTarget(hit, wheel.notches);
    // If nobody accepts the wheel's own direction, a sideways one is tried, so a vertical wheel
    // can reach a listener that takes only horizontal drags.
    for (DragListener* listener : RunningListeners<DragListener>(target ? target : DragTarget(hit, {1, 0}))) {
      listener->OnWheel(wheel.notches);
    }
  }
}

void Pointers::Press(const Touch& touch) {
  const Hit hit = At(touch.position);
  if (!hit.object) return;
  Contact& contact = contacts_[touch.finger];
  // A hit that is not interactable still makes a contact, with no press target, so it can start a
  // drag but gets no press.
  contact = {{touch.finger, touch.position, touch.position},
             hit.object,
             hit.interactable ? PressTarget(hit.object) : nullptr};
  Tell(contact.pressed, &PressListener::OnPress, contact.pointer);
}

void Pointers::Move(Contact& contact) {
  const Vec2 travel = contact.pointer.position - contact.pointer.pressPosition;
  // On a screen 1000 pixels high a drag starts 15 pixels from the press. If nobody accepts it,
  // later moves try again with the travel so far.
  if (!contact.dragged && glm::length(travel) >= kDragThreshold * static_cast<float>(Screen::Size().y)) {
    contact.dragged = DragTarget(contact.hit, travel);
    if (contact.dragged && contact.dragged != contact.pressed) {
      // Clearing pressed here keeps Lift from releasing it a second time. An object that is both
      // pressed and dragged keeps its press until the finger lifts.
      Tell(std::exchange(contact.pressed, nullptr), &PressListener::OnRelease, contact.pointer);
    }
    Tell(contact.dragged, &DragListener::OnDragStart, contact.pointer);
  }
  Tell(contact.dragged, &DragListener::OnDrag, contact.pointer);
}

void Pointers::Lift(const Contact& contact, bool cancelled) {
  const Hit hit = At(contact.pointer.position);
  // The targets are compared, not the hit objects, so sliding from one child of a button to
  // another still clicks.
  const bool clicked =
      !cancelled && !contact.dragged && hit.interactable && PressTarget(hit.object) == contact.pressed;
  Tell(contact.pressed, &PressListener::OnRelease, contact.pointer);
  if (clicked) Tell(contact.pressed, &PressListener::OnClick, contact.pointer);
  Tell(contact.dragged, &DragListener::OnDragEnd, contact.pointer);
}

}  // namespace platform
