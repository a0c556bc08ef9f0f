#pragma once

#include "platform/ui/controls/control.h"

namespace platform {

/// An on/off control that shows one of two objects.
class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  Ref<SceneObject> whenOn;
  Ref<SceneObject> whenOff;
  bool radio = false;  ///< A click only switches it on, which switches off the radio toggles beside it.
  Event<bool> onChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on);   ///< Raises `onChanged` when that is a change.
  void ShowOn(bool on);  ///< Raises nothing.

  void OnCreate() override { ShowOn(on_); }
  void OnClick(const Pointer& pointer) override;

 private:
  bool on_ = false;
};

}  // namespace platform
