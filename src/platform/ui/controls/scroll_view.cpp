/*
 * Moves a content rectangle under a window by drag, wheel, glide or a wanted progress. Input
 * changes the content's position and speed at once, while `Arrange` carries on the glide or the
 * spring back with each layout. Outside code sees offsets that grow to the right and downwards;
 * the position has its x the other way round.
 */
#include "platform/ui/controls/scroll_view.h"

#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr float kWheelStep = 90;
constexpr float kGlideLoss = 5;    // Of the speed, each second.
constexpr float kHoldLoss = 25;    // A finger that comes to rest before it lifts throws nothing.
constexpr float kRestSpeed = 20;   // Units a second.
constexpr float kStretch = 0.35f;  // Of a pull past an end, that the content follows.
constexpr float kMostPull = 0.2f;  // Past an end, as a share of the window.
constexpr float kSpring = 14;      // Of the pull, each second, once let go.
constexpr float kBarWidth = 5;
constexpr Color kBarColor{1, 1, 1, 0.25f};
// Its parts are 1 or -1, so the same product converts both ways: offset (100, 50) is position
// (-100, 50).
const Vec2 kOffsetToPosition{-1, 1};

bool Moved(UiRect& content, Vec2 position) {
  const Vec2 before = content.position;
  content.position = position;
  return before != position;
}

}  // namespace

VELTO_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("elastic", &ScrollView::elastic)
      .Field("showBar", &ScrollView::showBar)
      .Field("onScrolled", &ScrollView::onScrolled)
      .Field("onDragEnded", &ScrollView::onDragEnded)
      .Method(
          "ScrollToStart", +[](ScrollView& view) { view.SetProgress(Vec2(0)); })
      .Method(
          "ScrollToEnd", +[](ScrollView& view) { view.SetProgress(Vec2(1)); });
}

Vec2 ScrollView::Offset() const { return content->position * kOffsetToPosition; }
// Content 1000 high in a window of 400 can scroll by 600. Content that fits, or an axis switched
// off, gives 0.
Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - Area().Size(), Vec2(0)) * Vec2(horizontal, vertical);
}
// The floor avoids a division by zero when there is nothing to scroll.
Vec2 ScrollView::Progress() const { return Offset() / glm::max(Range(), Vec2(1e-3f)); }

void ScrollView::SetOffset(Vec2 offset) {
  const Vec2 position = glm::clamp(offset, Vec2(0), Range()) * kOffsetToPosition;
  if (Moved(*content, position)) onScrolled.Invoke(Progress());
}

void ScrollView::Arrange(Vec2 size) {
  // Fitted first, because the range used below depends on the content's size.
  content->FitToContent(size);
  // An exponential loss depends on the time passed, not on the number of frames. At a rate of 5,
  // about 61% of the speed is left after 0.1 seconds.
  velocity_ *= std::exp(-(dragging_ ? kHoldLoss : kGlideLoss) * Time::Delta());
  if (wantedProgress_ || glm::length(velocity_) < kRestSpeed) StopGliding();
  // The wish is emptied before the event can be raised, so a listener may set a new one.
  if (wantedProgress_) return SetOffset(*std::exchange(wantedProgress_, {}) * Range());
  // `OnDrag` has placed the content already, and the clamp in `SetOffset` would undo a pull past
  // the end.
  if (elastic && dragging_) return;
  if (elastic && Offset() != glm::clamp(Offset(), Vec2(0), Range())) return SpringBack();
  // Even with no step this brings the offset back into a range that has shrunk.
  SetOffset(Offset() + (dragging_ ? Vec2() : velocity_ * Time::Delta()));
}

Vec2 ScrollView::Pulled(Vec2 step) const {
  const Vec2 offset = Offset();
  const Vec2 range = Range();
  const Vec2 most = Area().Size() * kMostPull;
  Vec2 pulled = offset + step;
  for (int axis = 0; axis < 2; ++axis) {
    const float low = 0, high = range[axis];
    float& to = pulled[axis];
    // Slows just the part beyond the end. With a range of 600, going from 590 by 30 gives 600 + 20
    // * 0.35 = 607, and a further 10 gives 610.5. Steps back towards the inside are not slowed.
    if (to > high && step[axis] > 0)
      to = std::max(offset[axis], high) + (to - std::max(offset[axis], high)) * kStretch;
    if (to < low && step[axis] < 0)
      to = std::min(offset[axis], low) + (to - std::min(offset[axis], low)) * kStretch;
    to = std::clamp(to, low - most[axis], high + most[axis]);
  }
  return pulled * Vec2(horizontal, vertical);
}

void ScrollView::SpringBack() {
  StopGliding();
  const Vec2 inside = glm::clamp(Offset(), Vec2(0), Range());
  const Vec2 left = (Offset() - inside) * std::exp(-kSpring * Time::Delta());
  // The last half unit is skipped, so that the offset lands exactly inside and `Arrange` stops
  // calling this.
  content->position = (glm::length(left) < 0.5f ? inside : inside + left) * kOffsetToPosition;
  onScrolled.Invoke(Progress());
}

void ScrollView::OnDragEnd(const Pointer&) {
  dragging_ = false;
  onDragEnded.Invoke();
}

void ScrollView::Draw(const Placement& placement, DrawList& list) const {
  const int axis = vertical ? 1 : 0;
  const float range = Range()[axis];
  if (range < 1 || !showBar) return;
  const Rect& box = placement.box;
  const Vec2 shown = glm::clamp(Progress(), Vec2(0), Vec2(1));
  Rect bar{{box.Max().x - kBarWidth, box.min.y}, Vec2(kBarWidth)};
  // The bar's share of the window is the window's share of the content: 400 with a range of 600
  // gives 160. As y grows upwards, a progress of 0 puts it at the top.
  bar.size[axis] = box.size[axis] * box.size[axis] / (box.size[axis] + range);
  bar.min[axis] = box.min[axis] + (box.size - bar.size)[axis] * (vertical ? 1 - shown.y : shown.x);
  placement.Paint(list, {.rect = bar, .top = kBarColor, .bottom = kBarColor, .radius = kBarWidth});
}

bool ScrollView::AcceptsDrag(Vec2 direction) const {
  return std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  const Placement placement = Area().Placed();
  const Vec2 step =
      (placement.ToLocal(pointer.position) - placement.ToLocal(pointer.position - pointer.delta)) *
      kOffsetToPosition;
  // Blending with the earlier speed evens out jumpy frames: 100 followed by 200 gives 160.
  velocity_ = Lerp(velocity_, step / Time::Delta(), 0.6f);
  if (!elastic) return SetOffset(Offset() + step);
  const Vec2 position = Pulled(step) * kOffsetToPosition;
  if (Moved(*content, position)) onScrolled.Invoke(Progress());
}

void ScrollView::OnWheel(Vec2 notches) {
  StopGliding();
  // A notch of -1 in y scrolls 90 units down, or to the right when the view is not vertical.
  SetOffset(Offset() + Vec2(notches.x - (vertical ? 0 : notches.y), -notches.y) * kWheelStep);
}

void ScrollView::OnDisable() {
  Widget::OnDisable();
  dragging_ = false;
  StopGliding();
}

}  // namespace platform
