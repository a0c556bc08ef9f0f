#pragma once

#include "platform/scene/event.h"
#include "platform/ui/pointers.h"
#include "platform/ui/widget.h"

namespace platform {

/// A window onto a larger child that is anchored at its top or left. It follows drags and the wheel,
/// glides on, and shows a thin bar while there is more to see. An elastic one can be pulled a little past
/// its ends, and springs back when let go.
class ScrollView : public Widget, public DragListener {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool elastic = false;
  bool showBar = true;
  Event<Vec2> onScrolled;  ///< With the new `Progress`, below 0 or above 1 while pulled past an end.
  Event<> onDragEnded;

  Vec2 Offset() const;  ///< How far the content is scrolled from its top left.
  void SetOffset(Vec2 offset);
  Vec2 Range() const;     ///< The largest offset.
  Vec2 Progress() const;  ///< The offset as a share of the range.
  /// Also holds for the content as it will be laid out in this frame.
  void SetProgress(Vec2 progress) {
    wantedProgress_ = progress;
    MarkUiChanged(*this);  // so that the next layout takes it
  }
  bool Dragging() const { return dragging_; }
  void StopGliding() { velocity_ = {}; }

  bool CatchesTouches() const override { return true; }
  void Restyle(Placement& placement) const override { placement.ClipToBox(); }
  void Arrange(Vec2 size) override;
  void Draw(const Placement& placement, DrawList& list) const override;
  bool AcceptsDrag(Vec2 direction) const override;
  void OnDragStart(const Pointer&) override { dragging_ = true; }
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer&) override;
  void OnWheel(Vec2 notches) override;
  void OnDisable() override;

 private:
  /// Where a drag by `step` takes the offset, slowed and bounded past the ends when elastic.
  Vec2 Pulled(Vec2 step) const;
  void SpringBack();

  Vec2 velocity_;
  std::optional<Vec2> wantedProgress_;
  bool dragging_ = false;
};

}  // namespace platform
