/*
 * Switches a control between two states and shows the object for each; a click goes through SetOn,
 * which notifies listeners, while ShowOn changes only the state and what is seen.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Toggle);

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("on", &Toggle::on_)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Field("radio", &Toggle::radio)
      .Field("onChanged", &Toggle::onChanged)
      .Method("SetOn", &Toggle::SetOn)
      .Method("ShowOn", &Toggle::ShowOn);
}

void Toggle::ShowOn(bool on) {
  on_ = on;
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  if (on && radio && Object().Parent()) {
    for (Toggle* other : Object().Parent()->GetAllBelow<Toggle>(true)) {
      // on_ is still false here, so if the search also yields this toggle, its SetOn(false)
      // returns at once.
      if (other->radio) other->SetOn(false);
    }
  }
  ShowOn(on);
  onChanged.Invoke(on);
}

void Toggle::OnClick(const Pointer&) {
  AnyClicked().Invoke();
  SetOn(radio || !on_);
}

}  // namespace platform
