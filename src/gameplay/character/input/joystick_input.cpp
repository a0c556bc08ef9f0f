/*
 * Stores one scaled input value and exposes its setters to the scene system. Each setter
 * overwrites what it covers, GetInputData hands the result over without clearing it, and AutoClean
 * zeroes it only while the flag is on.
 */
#include "gameplay/character/input/joystick_input.h"

#include "platform/scene/types/type.h"

namespace CharacterModule {

VELTO_COMPONENT(JoystickInput);

void JoystickInput::Describe(platform::Type<JoystickInput>& type) {
  type.Field("variableType", &JoystickInput::variableType)
      .Field("autoClean", &JoystickInput::autoClean)
      .Field("sensivity", &JoystickInput::sensivity)
      .Method("SetTempX", &JoystickInput::SetTempX)
      .Method("SetTempY", &JoystickInput::SetTempY)
      .Method("SetTemp", &JoystickInput::SetTemp)
      .Method("Clean", &JoystickInput::Clean)
      .Method("AutoClean", &JoystickInput::AutoClean)
      .Method("SetAutoClean", &JoystickInput::SetAutoClean)
      .Order(-20);
}

void JoystickInput::AutoClean() {
  if (autoClean) Clean();
}

}  // namespace CharacterModule
