/*
 * A control whose click raises an event that a scene can fill in.
 */
#pragma once

#include "platform/ui/controls/control.h"

namespace platform {

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  Event<> onClick;

  void OnClick(const Pointer& pointer) override;
};

}  // namespace platform
