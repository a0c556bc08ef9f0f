/*
 * Keeps the list of canvases, lays out the objects below them and walks their widgets for drawing.
 * Enabling a canvas puts it in a shared list, whose layout hook goes over the running ones in each
 * Layout phase and lays out those whose counts or screen size have changed. Drawing goes down the
 * same tree, passing a placement from parent to child.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/scene/types/type.h"
#include "platform/ui/pointers.h"

namespace platform {
namespace {

struct CanvasList {
  std::vector<Ref<Canvas>> canvases;

  CanvasList() {
    App::Current().Every(Phase::Layout, [] {
      for (Canvas* canvas : Canvas::All()) canvas->LayOutAfterChanges();
    });
  }
};

/// A canvas inside another is a root of its own.
bool BelongsToParentCanvas(const SceneObject& child) { return child.Active() && !child.Get<Canvas>(); }

// Widgets go before children, since arranging may set the anchors, position or size of a child's
// rectangle. That rectangle is then fitted, and its final size is what the next level gets.
void LayOutBelow(SceneObject& object, Vec2 size) {
  ForEachWidget(object, [&](Widget& widget) { widget.Arrange(size); });
  for (SceneObject* child : object.Children()) {
    if (!BelongsToParentCanvas(*child)) continue;
    UiRect& rect = UiRect::Of(*child);
    rect.FitToContent(size);
    LayOutBelow(*child, rect.InParent(size).size);
  }
}

// The placement is a copy, so a restyle reaches this object and those below but not its siblings.
// Restyling ends before the first visit, so that widgets sharing an object see the same result.
void VisitBelow(const SceneObject& object, Placement placement,
                const std::function<void(Widget&, const Placement&)>& visit) {
  ForEachWidget(object, [&](Widget& widget) { widget.Restyle(placement); });
  ForEachWidget(object, [&](Widget& widget) { visit(widget, placement); });
  for (SceneObject* child : object.Children()) {
    if (BelongsToParentCanvas(*child)) VisitBelow(*child, UiRect::Of(*child).PlacedIn(placement), visit);
  }
}

}  // namespace

VELTO_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order).Field("size", &Canvas::size).Field("worldScale", &Canvas::worldScale);
}

void Canvas::OnEnable() {
  MarkWatchedChange();
  Object().WatchPlace(OnScreen());
  Slot<Pointers>();
  std::vector<Ref<Canvas>>& canvases = Slot<CanvasList>().canvases;
  // Taking itself out first prevents a duplicate and moves a canvas that is enabled again to the
  // end, in front of others of equal order. Entries of canvases that are gone are dropped here
  // too.
  std::erase_if(canvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
  canvases.emplace_back(this);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> running;
  for (Canvas* canvas : Slot<CanvasList>().canvases) {
    if (canvas && canvas->Running()) running.push_back(canvas);
  }
  std::ranges::stable_sort(running, {}, &Canvas::order);
  return running;
}

// The smaller ratio makes the whole size fit. A 2400x1080 screen over 1280x720 gives 1.875 and
// 1.5, so the scale is 1.5 and `Size` becomes 1600x720.
float Canvas::ScaleFactor() const {
  const Vec2 ratio = Vec2(Screen::Size()) / size;
  return OnScreen() ? std::min(ratio.x, ratio.y) : 1;
}

void Canvas::OnDisable() { MarkWatchedChange(); }

Vec2 Canvas::Size() const { return OnScreen() ? Vec2(Screen::Size()) / ScaleFactor() : size; }

Placement Canvas::Placed() const {
  return {.box = {Size() * -0.5f, Size()},
          .origin = OnScreen() ? Vec2(Screen::Size()) * 0.5f : Vec2(),
          .scale = Vec2(ScaleFactor()),
          .density = ScaleFactor()};
}

void Canvas::LayOut() { LayOutBelow(Object(), Size()); }

void Canvas::LayOutAfterChanges() {
  // Taken before, so that a layout which itself changes a rectangle is followed by another.
  const std::tuple<std::uint64_t, std::uint64_t, Vec2i> now{changes_, WatchedChangeCount(), Screen::Size()};
  // Nothing is stored before the first layout, so that one is never skipped.
  if (laidOutFor_ == now) return;
  laidOutFor_ = now;
  LayOut();
}

void Canvas::Visit(const std::function<void(Widget&, const Placement&)>& visit) const {
  VisitBelow(Object(), Placed(), visit);
}

void Canvas::VisitScreen(const std::function<void(Widget&, const Placement&)>& visit) {
  for (const Canvas* canvas : All()) {
    if (canvas->OnScreen()) canvas->Visit(visit);
  }
}

std::vector<DrawList> DrawCanvases() {
  std::vector<DrawList> lists;
  for (const Canvas* canvas : Canvas::All()) {
    // The reference holds until the next `emplace_back`, which may move the lists, so it is used
    // within this turn alone.
    DrawList& list = lists.emplace_back();
    list.layer = canvas->Object().layer;
    if (!canvas->OnScreen())
      list.toWorld = canvas->Object().LocalToWorld() * Compose({}, {}, Vec3(canvas->worldScale));
    canvas->Visit([&](const Widget& widget, const Placement& placement) { widget.Draw(placement, list); });
  }
  return lists;
}

}  // namespace platform
