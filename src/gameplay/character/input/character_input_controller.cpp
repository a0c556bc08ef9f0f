/*
 * Copies each container's source into variables once per update, keyed by VariableType. A
 * container finds its source among the scene's joysticks, keeps it, and maps its two axes onto a
 * Vec3. A source is cleaned after it is read, so the order inside OnUpdate matters.
 */
#include "gameplay/character/input/character_input_controller.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace CharacterModule {

VELTO_COMPONENT(CharacterInputController);

void CharacterInputController::InputContainer::Describe(platform::Type<InputContainer>& type) {
  type.Field("variableType", &InputContainer::variableType)
      .Field("JoystickXValueTo", &InputContainer::JoystickXValueTo)
      .Field("JoystickYValueTo", &InputContainer::JoystickYValueTo);
}

JoystickInput* CharacterInputController::InputContainer::Joystick() {
  if (!std::exchange(updated_, true)) {
    const std::vector<JoystickInput*> sources = platform::FindAll<JoystickInput>();
    // The first source with a matching type wins.
    const auto found = std::ranges::find(sources, variableType, &JoystickInput::variableType);
    joystick_ = found == sources.end() ? nullptr : *found;
  }
  return joystick_;
}

platform::Vec3 CharacterInputController::InputContainer::Vector3Data() {
  JoystickInput* source = Joystick();
  // With X going to X and Y to Z, data of (0.5, 1) writes 0.5 to x and 1 to z. None matches no
  // axis here, and without a source the previous values are returned.
  for (int axis = 0; source && axis < 3; ++axis) {
    if (JoystickXValueTo == static_cast<AxType>(axis)) temp_[axis] = source->GetInputData().x;
    if (JoystickYValueTo == static_cast<AxType>(axis)) temp_[axis] = source->GetInputData().y;
  }
  return temp_;
}

void CharacterInputController::Describe(platform::Type<CharacterInputController>& type) {
  type.Field("inputContainers", &CharacterInputController::inputContainers)
      .Method("Refresh", &CharacterInputController::Refresh)
      .Order(-10);
}

void CharacterInputController::OnUpdate() {
  for (InputContainer& container : inputContainers) {
    // Two containers of one type share an entry, and the later one wins.
    variables[container.variableType] = container.Vector3Data();
    if (JoystickInput* source = container.Joystick()) source->AutoClean();
  }
}

void CharacterInputController::Refresh() {
  for (InputContainer& container : inputContainers) container.Refresh();
}

}  // namespace CharacterModule
