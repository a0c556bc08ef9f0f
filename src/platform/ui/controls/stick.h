#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/controls/control.h"

namespace platform {

/// A thumb stick on the screen. Its object is the area where the thumb may land; a floating stick moves its
/// base to where the thumb lands, a fixed one keeps it. Four keys can push it too, for a keyboard.
class Stick : public Control, public DragListener {
 public:
  static void Describe(Type<Stick>& type);

  /// Each axis from -1 to 1; x to the right, y up. Zero within the dead zone.
  Vec2 Value() const { return value_; }
  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }

  Ref<UiRect> base;  ///< Anchored at the area's centre; rests there.
  Ref<UiRect> knob;  ///< Anchored at the base's centre; follows the thumb.
  float range = 70;  ///< Units from the base's centre to full deflection.
  /// The share of the range that counts as nothing, so that a resting thumb does not creep. Beyond it the
  /// value grows from 0 again, so that a small deflection still steers gently.
  float deadZone = 0.12f;
  bool floating = true;
  std::vector<Key> keys;  ///< Right, left, up, down. Ignored while typing.

  void OnUpdate() override;
  void Arrange(Vec2 size) override;
  void OnPress(const Pointer& pointer) override;
  void OnRelease(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override { Follow(pointer.position); }
  void OnDisable() override;

 private:
  void ShowKnob();
  void Follow(Vec2 pixel);
  Vec2 Local(Vec2 pixel) const;
  Vec2 KeyValue() const;

  std::optional<int> finger_;
  Vec2 thumb_;  ///< From the base's centre, in units, at most `range` away.
  Vec2 value_;
};

}  // namespace platform
