/*
 * Turns a click into two events, the one shared by all controls and then the button's own.
 */
#include "platform/ui/controls/button.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Button);

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field("onClick", &Button::onClick); }

void Button::OnClick(const Pointer&) {
  AnyClicked().Invoke();
  onClick.Invoke();
}

}  // namespace platform
