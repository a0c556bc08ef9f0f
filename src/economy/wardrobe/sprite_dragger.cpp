/*
 * Reports a drag as the direction from the point of the press to the pointer, and sends a zero
 * vector on onDrag once the drag ends.
 */
#include "economy/wardrobe/sprite_dragger.h"

#include "platform/scene/types/type.h"

namespace CustomizationSystem::UI {
namespace {

platform::Vec3 Direction(platform::Vec2 from, platform::Vec2 to) {
  const platform::Vec2 step = to - from;
  const float length = glm::length(step);
  // A press at (10, 10) and a pointer at (13, 14) give (0.6, 0.8, 0). Equal points give zero,
  // which avoids dividing by a zero length.
  return length > 0 ? platform::Vec3(step / length, 0) : platform::Vec3(0);
}

}  // namespace

VELTO_COMPONENT(SpriteDragger);

void SpriteDragger::Describe(platform::Type<SpriteDragger>& type) {
  type.Field("onDrag", &SpriteDragger::onDrag).Field("onDragEnd", &SpriteDragger::onDragEnd);
}

void SpriteDragger::OnDrag(const platform::Pointer& pointer) {
  onDrag.Invoke(Direction(PressPosition, pointer.position));
}

void SpriteDragger::OnDragEnd(const platform::Pointer& pointer) {
  // The direction must be worked out before the press point is cleared.
  onDragEnd.Invoke(Direction(PressPosition, pointer.position));
  PressPosition = platform::Vec2(0);
  onDrag.Invoke(platform::Vec3(0));
}

}  // namespace CustomizationSystem::UI
