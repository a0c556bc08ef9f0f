/*
 * Picks the children a layout places, drives their rectangles, and releases them when the layout
 * is disabled.
 */
#include "platform/ui/layout/layout.h"

#include "platform/scene/types/type.h"

namespace platform {

void Layout::Describe(Type<Layout>& type) { type.Field("padding", &Layout::padding); }

void Layout::OnDisable() {
  Widget::OnDisable();
  // Goes over all children, not Members(), since one may have turned inactive, floating or blank
  // after it was placed.
  for (SceneObject* child : Object().Children()) {
    if (UiRect* rect = child->Get<UiRect>()) rect->Release();
  }
}

std::vector<UiRect*> Layout::Members() const {
  std::vector<UiRect*> members;
  for (SceneObject* child : Object().Children()) {
    if (!child->Active()) continue;
    UiRect& rect = UiRect::Of(*child);
    bool blank = false;
    // A growing child keeps its place even with nothing to show, so it can serve as a spacer.
    if (child->Children().empty() && rect.grow <= 0) {
      ForEachWidget(*child, [&](const Widget& widget) { blank |= widget.Blank(); });
    }
    if (!rect.floating && !blank) members.push_back(&rect);
  }
  return members;
}

void Layout::Put(UiRect& member, Vec2 ownSize, Vec2 corner, Vec2 size) const {
  // Turns y down into y up: own height 200, top padding 10, corner 0 and height 50 put the
  // member's bottom at 140.
  member.Drive({{padding.x + corner.x, ownSize.y - padding.y - corner.y - size.y}, size});
}

}  // namespace platform
