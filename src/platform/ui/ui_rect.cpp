/*
 * Computes an object's rectangle from its anchors, margin, size and pivot. InParent does this for
 * one level, while Size and Placed climb through the parents until a Canvas supplies its own
 * values. Layouts ask for the wanted sizes, and may impose a rectangle with Drive, which InParent
 * then returns in place of the anchored one until Release. Changes are reported through
 * MarkUiChanged.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/ui/canvas.h"

namespace platform {
namespace {

// Anchors are fractions of the parent with y pointing up, so the top is 1. Where min and max
// differ, the rectangle stretches along that axis.
struct AnchorPreset {
  std::string_view name;
  Vec2 min, max;
};

const AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},    {"top", {0.5, 1}, {0.5, 1}},        {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5}, {0, 0.5}},    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"right", {1, 0.5}, {1, 0.5}},
    {"bottom-left", {0, 0}, {0, 0}}, {"bottom", {0.5, 0}, {0.5, 0}},     {"bottom-right", {1, 0}, {1, 0}},
    {"top-edge", {0, 1}, {1, 1}},    {"horizontal", {0, 0.5}, {1, 0.5}}, {"bottom-edge", {0, 0}, {1, 0}},
    {"left-edge", {0, 0}, {0, 1}},   {"vertical", {0.5, 0}, {0.5, 1}},   {"right-edge", {1, 0}, {1, 1}},
    {"fill", {0, 0}, {1, 1}}};

}  // namespace

VELTO_COMPONENT(UiRect);

void UiRect::Describe(Type<UiRect>& type) {
  const auto setSize = +[](UiRect& rect, Vec2 size) {
    // By default the anchors span the parent, and a size would be added to the parent's. Without
    // anchors of its own, the rectangle is first tied to the centre, so that the size is its
    // actual extent.
    if (!rect.anchored_) rect.SetAnchor(Vec2(0.5f));
    rect.size = size;
  };
  type.Property(
          "anchor", +[](UiRect& rect, std::string_view name) { rect.SetAnchor(name); })
      .Property(
          "anchors",
          +[](UiRect& rect, Vec4 corners) {
            rect.anchored_ = true;
            rect.anchorMin = {corners.x, corners.y};
            rect.anchorMax = {corners.z, corners.w};
          })
      .Property("size", setSize)
      .Field("pivot", &UiRect::pivot)
      .Field("position", &UiRect::position)
      .Field("margin", &UiRect::margin)
      .Field("fit", &UiRect::fit)
      .Field("grow", &UiRect::grow)
      .Field("floating", &UiRect::floating)
      .Method(
          "SetPosition", +[](UiRect& rect, Vec2 position) { rect.position = position; })
      .Method(
          "SetSize", +[](UiRect& rect, Vec2 size) { rect.size = size; });
}

void MarkUiChanged(const Component& component) {
  if (!component.HasObject()) return;
  if (Canvas* canvas = component.Object().GetInParents<Canvas>()) {
    canvas->MarkChanged();
  } else {
    MarkWatchedChange();
  }
}

void UiRect::OnEnable() {
  MarkUiChanged(*this);
  // A sign in the world moves with what it is over, which changes nothing on the screens.
  const Canvas* canvas = Object().GetInParents<Canvas>();
  Object().WatchPlace(canvas && canvas->OnScreen());
}

UiRect& UiRect::Of(SceneObject& object) {
  UiRect* rect = object.Get<UiRect>();
  return rect ? *rect : object.Add<UiRect>();
}

void UiRect::SetAnchor(std::string_view name) {
  const AnchorPreset* preset = std::ranges::find(kAnchorPresets, name, &AnchorPreset::name);
  // Thrown before anything is changed, so the rectangle keeps its old anchors.
  if (preset == std::end(kAnchorPresets)) throw std::invalid_argument("there is no such anchor");
  anchored_ = true;
  anchorMin = preset->min;
  anchorMax = preset->max;
  // The pivot follows the anchors: "top-edge" gets (0.5, 1), so a size given later extends down
  // from the edge.
  pivot = (anchorMin + anchorMax) * 0.5f;
}

Rect UiRect::InParent(Vec2 parentSize) const {
  if (driven_) return *driven_;
  // 1 on an axis whose anchors differ, 0 on others, which switches the margin off there.
  const Vec2 apart(glm::notEqual(anchorMin, anchorMax));
  const Vec2 low = anchorMin * parentSize + Vec2(margin.x, margin.w) * apart;
  const Vec2 high = anchorMax * parentSize - Vec2(margin.z, margin.y) * apart;
  // In a parent 800 wide, anchors 0 and 1 with margins of 10 and 20 give 10 to 780, a width of
  // 770. Both anchors at 0.5 with size 100 and a central pivot give 350 to 450. A negative extent
  // becomes 0.
  return {low + position - size * pivot, glm::max(high - low + size, Vec2(0))};
}

Vec2 UiRect::Size() const {
  if (const Canvas* canvas = Object().Get<Canvas>()) return canvas->Size();
  // Of adds a rectangle to a parent that has none, so merely asking for a size can add components
  // up the chain.
  return InParent(Object().Parent() ? Of(*Object().Parent()).Size() : Vec2()).size;
}

Placement UiRect::PlacedIn(const Placement& parent) const {
  const Rect inParent = InParent(parent.box.size);
  const Quat turn = Object().LocalRotation();
  Placement placement = parent;
  placement.box = BoxOf(inParent.size);
  // The origin is where the pivot lands, found with the parent's scale and turn. The object's own
  // are applied only afterwards, so they act around the pivot and do not move it.
  placement.origin = parent.ToScreen(parent.box.min + inParent.min + inParent.size * pivot);
  placement.scale *= Vec2(Object().LocalScale());
  // Half the angle is atan2(z, w): a quarter turn has both at 0.707 and gives 90 degrees. Skipping
  // a z of 0 avoids adding 360 when w is -1, which is no turn either.
  if (turn.z != 0) placement.rotation += glm::degrees(2 * std::atan2(turn.z, turn.w));
  return placement;
}

Placement UiRect::Placed() const {
  if (const Canvas* canvas = Object().Get<Canvas>()) return canvas->Placed();
  return PlacedIn(Object().Parent() ? Of(*Object().Parent()).Placed() : Placement());
}

Rect UiRect::ScreenRect() const {
  const Placement placement = Placed();
  return placement.ToScreen(placement.box);
}

float UiRect::WantedWidth() const {
  if (size.x > 0 && fit != Fit::width && fit != Fit::both) return size.x;
  float width = 0;
  // The widest widget decides; widths are not summed.
  ForEachWidget(Object(), [&](Widget& widget) { width = std::max(width, widget.ContentWidth()); });
  return width;
}

float UiRect::WantedHeight(float width) const {
  if (size.y > 0 && fit != Fit::height && fit != Fit::both) return size.y;
  float height = 0;
  ForEachWidget(Object(), [&](Widget& widget) { height = std::max(height, widget.ContentHeight(width)); });
  return height;
}

void UiRect::FitToContent(Vec2 parentSize) {
  if (driven_) return;
  if (fit == Fit::width || fit == Fit::both) size = {WantedWidth(), size.y};
  // The width has to be settled first, since wrapped text gets its height from it. InParent gives
  // the width as laid out, including what the anchors add.
  if (fit == Fit::height || fit == Fit::both) size = {size.x, WantedHeight(InParent(parentSize).size.x)};
}

}  // namespace platform
