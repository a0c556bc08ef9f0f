#pragma once

#include "gameplay/character/input/variable_type.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace CharacterModule {

/// An input source: holds the value of one variable between whatever control sets it and the character.
class JoystickInput : public platform::Component {
 public:
  static void Describe(platform::Type<JoystickInput>& type);

  virtual platform::Vec2 GetInputData() { return tempData; }
  virtual void SetTempX(float value) { tempData.x = sensivity.x * value; }
  virtual void SetTempY(float value) { tempData.y = sensivity.y * value; }
  virtual void SetTemp(platform::Vec2 value) { tempData = value * sensivity; }
  virtual void Clean() { tempData = {}; }
  void AutoClean();
  void SetAutoClean(bool value) { autoClean = value; }

  VariableType variableType = VariableType::MoovingDirection;
  bool autoClean = true;     ///< A value lasts for one frame's read.
  platform::Vec2 sensivity;  ///< Scales each axis of a value as it is stored.
  platform::Vec2 tempData;
};

}  // namespace CharacterModule
