/*
 * Each late update derives a height from the mode and a width from that height, then writes only
 * the sides the mode controls.
 */
#include "platform/ui/layout/aspect_fitter.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(AspectFitter);

void AspectFitter::Describe(Type<AspectFitter>& type) {
  type.Field("ratio", &AspectFitter::ratio).Field("mode", &AspectFitter::mode);
}

void AspectFitter::OnLateUpdate() {
  if (ratio <= 0 || !Object().Parent()) return;
  UiRect& rect = Area();
  const Vec2 parent = UiRect::Of(*Object().Parent()).Size();
  const Vec2 now = rect.Size();
  const float height = mode == AspectMode::heightFromWidth   ? now.x / ratio
                       : mode == AspectMode::widthFromHeight ? now.y
                                                             : std::min(parent.y, parent.x / ratio);
  // The size comes on top of the space between the anchors, so that space is taken off: ratio 2,
  // height 100 and anchors 150 apart give a size.x of 200 - 150 = 50.
  const Vec2 betweenAnchors = (rect.anchorMax - rect.anchorMin) * parent;
  Vec2 size = rect.size;
  if (mode != AspectMode::heightFromWidth) size.x = height * ratio - betweenAnchors.x;
  if (mode != AspectMode::widthFromHeight) size.y = height - betweenAnchors.y;
  rect.size = size;
}

}  // namespace platform
