#pragma once

#include <map>
#include <vector>

#include "gameplay/character/input/joystick_input.h"

namespace CharacterModule {

/// Collects the input sources once a frame, before movement runs, so that the character never sees a device.
class CharacterInputController : public platform::Component {
 public:
  enum class AxType { X, Y, Z, None };

  /// Spreads the two axes of one source over the three of its variable.
  class InputContainer {
   public:
    static void Describe(platform::Type<InputContainer>& type);

    JoystickInput* Joystick();  ///< Looked up once, found or not, until the next `Refresh`.
    platform::Vec3 Vector3Data();
    void Refresh() { updated_ = false; }

    VariableType variableType = VariableType::MoovingDirection;
    AxType JoystickXValueTo = AxType::X;
    AxType JoystickYValueTo = AxType::Y;

   private:
    bool updated_ = false;
    platform::Ref<JoystickInput> joystick_;
    platform::Vec3 temp_;
  };

  static void Describe(platform::Type<CharacterInputController>& type);
  void OnUpdate() override;
  void Refresh();

  std::vector<InputContainer> inputContainers;
  std::map<VariableType, platform::Vec3> variables;
};

}  // namespace CharacterModule
