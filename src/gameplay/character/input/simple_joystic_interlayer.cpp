/*
 * Turns a stick's position into an input value and threshold events. Each read takes the stick
 * afresh, runs the steps in list order, and only then applies the sensitivity, so thresholds are
 * compared with the unscaled stick.
 */
#include "gameplay/character/input/simple_joystic_interlayer.h"

#include "platform/scene/types/type.h"

namespace CharacterModule {

VELTO_COMPONENT(SimpleJoysticInterlayer);

void SimpleJoysticInterlayer::JoystickValueStep::Describe(platform::Type<JoystickValueStep>& type) {
  type.Field("value", &JoystickValueStep::value)
      .Field("abs", &JoystickValueStep::abs)
      .Field("axis", &JoystickValueStep::axis)
      .Field("action", &JoystickValueStep::action);
}

void SimpleJoysticInterlayer::JoystickValueStep::Update(platform::Vec2 raw) {
  // With a threshold of 0.5, a push of -0.8 passes only when this is on.
  if (abs) raw = glm::abs(raw);
  bool flag = false;
  switch (axis) {
    case AxisOptions::Horizontal:
      flag = value <= raw.x;
      break;
    case AxisOptions::Vertical:
      flag = value <= raw.y;
      break;
    case AxisOptions::Both:
      flag = raw.x >= value || raw.y >= value;
      break;
  }
  action.Invoke(flag);
}

void SimpleJoysticInterlayer::Describe(platform::Type<SimpleJoysticInterlayer>& type) {
  type.Base<JoystickInput>()
      .Field("joystick", &SimpleJoysticInterlayer::joystick)
      .Field("joystickValueSteps", &SimpleJoysticInterlayer::joystickValueSteps)
      .Order(-20);
}

platform::Vec2 SimpleJoysticInterlayer::GetInputData() {
  // Without a stick the steps still run, on zero, so their events still get an answer.
  tempData = joystick ? joystick->Value() : platform::Vec2();
  for (JoystickValueStep& step : joystickValueSteps) step.Update(tempData);
  tempData *= sensivity;
  return tempData;
}

}  // namespace CharacterModule
