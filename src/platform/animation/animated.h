#pragma once

#include "platform/scene/component.h"

namespace platform {

/// A component that poses objects once a frame, after the updates that steer it and before the late ones.
class Animated : public Component {
 public:
  static void Describe(Type<Animated>&) {}
  void OnCreate() override;
  virtual void Animate() = 0;
};

}  // namespace platform
