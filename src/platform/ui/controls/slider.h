#pragma once

#include "platform/ui/controls/control.h"

namespace platform {

/// Picks a number by dragging a handle along the width of the handle's parent.
class Slider : public Control, public DragListener {
 public:
  static void Describe(Type<Slider>& type);

  float min = 0;
  float max = 1;
  bool wholeNumbers = false;
  Ref<UiRect> fill;  ///< Its right anchor follows the value.
  Ref<UiRect> handle;
  Event<float> onChanged;

  float Value() const { return value_; }
  void SetValue(float value);   ///< Raises `onChanged` when that is a change.
  void ShowValue(float value);  ///< Raises nothing.

  void Arrange(Vec2 size) override;
  bool AcceptsDrag(Vec2 direction) const override {
    return Held() && std::abs(direction.x) >= std::abs(direction.y);
  }
  void OnClick(const Pointer& pointer) override { OnDrag(pointer); }
  void OnDrag(const Pointer& pointer) override;

 private:
  float value_ = 0;
};

}  // namespace platform
