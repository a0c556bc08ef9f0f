/*
 * Polls the rectangle once a frame and compares each part with a stored copy, calling the virtual
 * OnRectUpdated with the name of a part that differs. RectChangesListener overrides that call and
 * passes the new value to the matching event. A subclass with its own OnUpdate has to call the
 * base one, or no change is reported.
 */
#include "core/ui/fitters/rect_changes_listener.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Utility {
namespace {

// Stores the new value before returning, so a change is reported once and the copy is already
// current when the handler runs.
template <class T>
bool Changed(T& last, const T& now) {
  if (last == now) return false;
  last = now;
  return true;
}

}  // namespace

VELTO_COMPONENT(RectChangesListenerBase);
VELTO_COMPONENT(RectChangesListener);

void RectChangesListenerBase::Describe(platform::Type<RectChangesListenerBase>& type) { (void)type; }

platform::UiRect* RectChangesListenerBase::Rect() {
  if (!_rect) _rect = &platform::UiRect::Of(Object());
  return _rect;
}

void RectChangesListenerBase::OnUpdate() {
  platform::UiRect& rect = *Rect();
  if (Changed(lastRect, rect.Box())) OnRectUpdated("rect");
  if (Changed(lastPivot, rect.pivot.Get())) OnRectUpdated("pivot");
  if (Changed(lastAnchorMin, rect.anchorMin.Get())) OnRectUpdated("anchorMin");
  if (Changed(lastAnchorMax, rect.anchorMax.Get())) OnRectUpdated("anchorMax");
  if (Changed(lastScale, Object().LocalScale())) OnRectUpdated("scale");
  if (Changed(lastRotation, Object().LocalEuler())) OnRectUpdated("rotation");
}

void RectChangesListener::Describe(platform::Type<RectChangesListener>& type) {
  type.Base<RectChangesListenerBase>()
      .Field("onPivotChange", &RectChangesListener::onPivotChange)
      .Field("onAnchorMinChange", &RectChangesListener::onAnchorMinChange)
      .Field("onAnchorMaxChange", &RectChangesListener::onAnchorMaxChange)
      .Field("onScaleChange", &RectChangesListener::onScaleChange)
      .Field("onRotationChange", &RectChangesListener::onRotationChange);
}

void RectChangesListener::OnRectUpdated(const std::string& changeType) {
  const platform::UiRect& rect = *Rect();
  // "rect" matches none of these names, so a change of the box alone raises no event.
  if (changeType == "pivot") onPivotChange.Invoke(rect.pivot);
  if (changeType == "anchorMin") onAnchorMinChange.Invoke(rect.anchorMin);
  if (changeType == "anchorMax") onAnchorMaxChange.Invoke(rect.anchorMax);
  if (changeType == "scale") onScaleChange.Invoke(Object().LocalScale());
  if (changeType == "rotation") onRotationChange.Invoke(Object().LocalEuler());
}

}  // namespace Utility
