#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class Animator;
}

namespace Gameplay {

/// Lets wires, which pass one text, set an animator's parameters. A malformed text is an error.
class StatesComtrollerAnimator : public platform::Component {
 public:
  static void Describe(platform::Type<StatesComtrollerAnimator>& type);

  /// "name/target/speed": eases a float towards the target.
  virtual void InterpolateAnimation(std::string_view command);
  /// "name/type": copies a stored parameter, as a "bool", an "int" or a "float".
  virtual void UpdateAnimatorValue(std::string_view command);
  /// "name/type/value", or "name/trigger".
  virtual void SetAnimatorValue(std::string_view command);

  float* FindParameter(std::string_view name);

  platform::Ref<platform::Animator> animator;
  std::vector<std::pair<std::string, float>> updateParameters;  ///< In the order of their first update.
};

}  // namespace Gameplay
