#pragma once

#include <vector>

#include "core/events/bool_event_group.h"
#include "gameplay/character/input/joystick_input.h"
#include "platform/ui/controls/stick.h"

namespace CharacterModule {

/// Feeds a variable from an on-screen stick, and raises threshold events at every read, such as whether
/// the stick is pushed far enough forward to count as running.
class SimpleJoysticInterlayer : public JoystickInput {
 public:
  enum class AxisOptions { Both, Horizontal, Vertical };

  struct JoystickValueStep {
    static void Describe(platform::Type<JoystickValueStep>& type);
    void Update(platform::Vec2 raw);

    float value = 0;
    bool abs = false;  ///< Compares the sizes of the axes, whatever their sign.
    AxisOptions axis = AxisOptions::Both;
    Helpers::BoolEventGroup action;
  };

  static void Describe(platform::Type<SimpleJoysticInterlayer>& type);

  platform::Vec2 GetInputData() override;

  platform::Ref<platform::Stick> joystick;
  std::vector<JoystickValueStep> joystickValueSteps;
};

}  // namespace CharacterModule
