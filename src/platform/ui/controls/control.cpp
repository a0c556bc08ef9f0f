/*
 * Passes a control's state down to what is drawn below it, and holds the click event that controls
 * share.
 */
#include "platform/ui/controls/control.h"

#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr Color kHeldTint{0.78f, 0.78f, 0.82f};
constexpr Color kDisabledTint{0.75f, 0.75f, 0.8f, 0.5f};

struct ClickNotice {
  Event<> clicked;
};

}  // namespace

void Control::Describe(Type<Control>& type) {
  type.Field("interactable", &Control::interactable)
      .Method(
          "SetInteractable", +[](Control& control, bool on) { control.interactable = on; });
}

Event<>& Control::AnyClicked() { return Slot<ClickNotice>().clicked; }

void Control::Restyle(Placement& placement) const {
  // Combined with what came from above, so an enabled control inside a disabled one stays
  // disabled. For the tint, disabled wins over held.
  placement.interactable &= interactable;
  placement.tint = placement.tint * (!interactable ? kDisabledTint : Held() ? kHeldTint : Color());
}

}  // namespace platform
