/*
 * Drives an animator's bool from a toggle along three paths that all end in `Changed`: enabling,
 * the toggle's change event and the update of each frame.
 */
#include "core/events/toggle_parameter.h"

#include "platform/scene/types/type.h"

namespace Utility::Animators {

VELTO_COMPONENT(ToggleParameter);

void ToggleParameter::Describe(platform::Type<ToggleParameter>& type) {
  type.Field("ToggleObject", &ToggleParameter::ToggleObject)
      .Field("Controller", &ToggleParameter::Controller)
      .Field("Parameter", &ToggleParameter::Parameter)
      .Field("forceStateOnEnable", &ToggleParameter::forceStateOnEnable)
      .Field("OnForceState", &ToggleParameter::OnForceState)
      .Field("OffForceState", &ToggleParameter::OffForceState)
      .Method("Changed", &ToggleParameter::Changed);
}

void ToggleParameter::Changed(bool on) {
  if (Controller) Controller->SetBool(Parameter, on);
}

void ToggleParameter::OnUpdate() {
  if (ToggleObject) Changed(ToggleObject->IsOn());
}

void ToggleParameter::OnEnable() {
  if (!ToggleObject) return;
  // `listening_` is not reset on disabling, so enabling the component again adds no second
  // listener.
  if (!std::exchange(listening_, true))
    ToggleObject->onChanged.AddListener(this, [this](const bool& on) { Changed(on); });
  const bool on = ToggleObject->IsOn();
  Changed(on);
  // The bool is set before the jump, so the state played here and the parameter agree from the
  // start.
  if (forceStateOnEnable && Controller) Controller->Play(on ? OnForceState : OffForceState);
}

}  // namespace Utility::Animators
