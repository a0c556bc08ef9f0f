/*
 * Finds out what a player could read or tap by walking the widgets with Canvas::VisitScreen and
 * clipping each placement to the screen; a rectangle that comes out empty counts as not shown.
 * Names and paths are matched by HasPath. What offers a tap point also goes through TapProblem,
 * which asks Pointers::At what a touch at that pixel would hit. Nothing is kept between calls, so
 * an answer holds for the moment at which it was asked.
 */
#include "platform/ui/screen_reader.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/input/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/pointers.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

Rect OnScreen(const Placement& placement) { return placement.Shown().Intersection({{}, Screen::Size()}); }

/// Whether the names of a path are those of the object and of some of its ancestors, in order.
bool HasPath(const SceneObject* object, std::string_view path) {
  std::vector<std::string> names = Split(path, '/');
  // The last name has to be the object's own. The climb below may pass over ancestors that the
  // path leaves out, so "Shop/Buy" also matches a Buy that sits in Shop/Row.
  if (object->name != names.back()) return false;
  for (; object && !names.empty(); object = object->Parent()) {
    if (object->name == names.back()) names.pop_back();
  }
  return names.empty();
}

/// Empty when a touch there reaches the object or the control that it is part of.
std::string TapProblem(const SceneObject& object, Vec2 pixel) {
  const Pointers::Hit hit = Pointers::At(pixel);
  // A label inside a button is judged as the whole button, so a touch that lands on another part
  // of it counts as a hit. The listener is cast to a component to get at the object that holds it.
  const auto* control = dynamic_cast<Component*>(object.GetInParents<PressListener>());
  const SceneObject& target = control ? control->Object() : object;
  if (!hit.object) return "takes no touches";
  // A hit on something around the target means that the touch went through the target itself; a
  // hit anywhere else means that something lies over it.
  if (!hit.object->IsWithin(target))
    return target.IsWithin(*hit.object) ? "is not a control" : "is covered by " + hit.object->Path();
  return hit.interactable ? "" : "is disabled";
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::pair<std::string, Rect>> found;
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    const Rect shown = OnScreen(placement);
    if (shown.Empty()) return;
    if (const auto* text = dynamic_cast<const Text*>(&widget); text && !text->Blank()) {
      found.emplace_back(text->PlainText(), shown);
    } else if (const auto* image = dynamic_cast<const Image*>(&widget);
               image && image->Opaque() && placement.tint.a >= 1) {
      // An opaque, unfaded image hides the texts visited before it, which relies on the visit
      // going from back to front. Both corners must be inside, so a text that is covered only in
      // part stays.
      std::erase_if(found, [&](const auto& below) {
        return shown.Contains(below.second.min) && shown.Contains(below.second.Max());
      });
    }
  });
  std::vector<std::string> texts;
  for (auto& [text, rect] : found) texts.push_back(std::move(text));
  return texts;
}

std::optional<std::string> TextOfObject(std::string_view nameOrPath) {
  std::optional<std::string> found;
  // When several objects match, the one visited last wins.
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    const auto* text = dynamic_cast<const Text*>(&widget);
    if (text && HasPath(&widget.Object(), nameOrPath) && !OnScreen(placement).Empty())
      found = text->PlainText();
  });
  return found;
}

std::optional<Rect> ShownRect(std::string_view nameOrPath) {
  std::optional<Rect> found;
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    if (!HasPath(&widget.Object(), nameOrPath)) return;
    if (const Rect shown = OnScreen(placement); !shown.Empty()) found = shown;
  });
  return found;
}

std::optional<Vec2> FindTapPoint(std::string_view labelOrObject, std::string* problem) {
  std::vector<std::pair<const SceneObject*, Rect>> labels;
  std::vector<std::pair<const SceneObject*, Rect>> objects;
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    const auto* text = dynamic_cast<const Text*>(&widget);
    if (text && text->PlainText() == labelOrObject)
      labels.emplace_back(&widget.Object(), OnScreen(placement));
    if (HasPath(&widget.Object(), labelOrObject)) objects.emplace_back(&widget.Object(), OnScreen(placement));
  });
  // Texts come before names, so an object's name is tried only when no label with that text can be
  // tapped.
  labels.insert(labels.end(), objects.begin(), objects.end());

  std::string reason = "is not on the screen";
  // Only the centre of each candidate is probed. When all fail, the reason reported is that of the
  // last one with a visible part.
  for (const auto& [object, shown] : labels) {
    if (shown.Empty()) continue;
    reason = TapProblem(*object, shown.Center());
    if (reason.empty()) return shown.Center();
  }
  // Written on failure only; after a success the caller's string is as it was.
  if (problem) *problem = "\"" + std::string(labelOrObject) + "\" " + reason;
  return std::nullopt;
}

std::vector<Vec2> ControlPoints() {
  std::vector<const SceneObject*> controls;
  std::vector<Vec2> points;
  Canvas::VisitScreen([&](const Widget& widget, const Placement& placement) {
    const auto* control = dynamic_cast<const Component*>(widget.Object().GetInParents<PressListener>());
    const Rect shown = OnScreen(placement);
    if (!control || shown.Empty() || std::ranges::find(controls, &control->Object()) != controls.end())
      return;
    if (!TapProblem(widget.Object(), shown.Center()).empty()) return;
    // A control is noted only once one of its widgets gave a reachable point. If its first widget
    // is covered, a later one still gets its chance.
    controls.push_back(&control->Object());
    points.push_back(shown.Center());
  });
  return points;
}

}  // namespace platform
