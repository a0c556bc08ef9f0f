#pragma once

#include <string>

#include "core/events/typed_events.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/ui/ui_rect.h"

namespace Utility {

/// Watches its object's rectangle, and reports each part that changed since the last frame: "rect", "pivot",
/// "anchorMin", "anchorMax", "scale" or "rotation". On the first frame every part that is not zero counts.
class RectChangesListenerBase : public platform::Component {
 public:
  static void Describe(platform::Type<RectChangesListenerBase>& type);

  void OnUpdate() override;
  virtual void OnRectUpdated(const std::string& /*changeType*/) {}

 protected:
  platform::UiRect* Rect();

 private:
  platform::Ref<platform::UiRect> _rect;
  platform::Vec2 lastPivot{0};
  platform::Vec2 lastAnchorMin{0};
  platform::Vec2 lastAnchorMax{0};
  platform::Vec3 lastScale{0};
  platform::Rect lastRect;
  platform::Vec3 lastRotation{0};
};

/// Turns the changes of its rectangle into events.
class RectChangesListener : public RectChangesListenerBase {
 public:
  static void Describe(platform::Type<RectChangesListener>& type);
  void OnRectUpdated(const std::string& changeType) override;

  Vector2ZaltEvent onPivotChange;
  Vector2ZaltEvent onAnchorMinChange;
  Vector2ZaltEvent onAnchorMaxChange;
  Vector3ZaltEvent onScaleChange;
  Vector3ZaltEvent onRotationChange;
};

}  // namespace Utility
