/*
 * Turns a finger's distance from the base, or four keys, into a direction of its own. The first
 * finger to press steers until it lifts, and later ones count towards `Held` alone. Each update
 * works out the value and moves the knob.
 */
#include "platform/ui/controls/stick.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Stick);

void Stick::Describe(Type<Stick>& type) {
  type.Base<Control>()
      .Field("base", &Stick::base)
      .Field("knob", &Stick::knob)
      .Field("range", &Stick::range)
      .Field("deadZone", &Stick::deadZone)
      .Field("floating", &Stick::floating)
      .Field("keys", &Stick::keys)
      .Order(-30);
}

void Stick::OnUpdate() {
  if (finger_) {
    const float length = glm::length(thumb_) / std::max(range, 1e-3f);
    // Rescaled so that the value grows from 0 at the edge of the dead zone without a jump. With a
    // range of 100 and a dead zone of 0.2, a thumb at 60 gives (0.6 - 0.2) / 0.8 = 0.5.
    const float live = deadZone < 1 ? (length - deadZone) / (1 - deadZone) : 0;
    value_ = length > deadZone ? thumb_ / glm::length(thumb_) * Clamp01(live) : Vec2();
  } else {
    value_ = KeyValue();
  }
  ShowKnob();
}

Vec2 Stick::KeyValue() const {
  // The keys stand in the order right, left, up, down, and opposite ones cancel out.
  if (keys.size() < 4 || Input::Typing()) return {};
  const auto held = [](Key key) { return Input::KeyHeld(key) ? 1.0f : 0.0f; };
  return {held(keys[0]) - held(keys[1]), held(keys[2]) - held(keys[3])};
}

void Stick::Arrange(Vec2) { ShowKnob(); }

// The knob follows the finger or the keys in every frame, whether or not the screen is laid out again.
void Stick::ShowKnob() {
  if (knob) knob->position = finger_ ? thumb_ : value_ * range;
  if (base && !finger_) base->position = Vec2();
}

void Stick::OnPress(const Pointer& pointer) {
  Control::OnPress(pointer);
  if (finger_) return;
  finger_ = pointer.finger;
  if (floating && base) {
    const Rect area = Area().Placed().box;
    // How far the base can move from the middle and stay inside: 100 each way for a base of 100 in
    // an area of 300.
    const Vec2 room = glm::max(area.size - base->Size(), Vec2()) / 2.0f;
    base->position = glm::clamp(Local(pointer.position) - area.Center(), -room, room);
  }
  // Comes after the base has moved, as the thumb is measured from it.
  Follow(pointer.position);
}

void Stick::OnRelease(const Pointer& pointer) {
  Control::OnRelease(pointer);
  if (finger_ != pointer.finger) return;
  finger_.reset();
  thumb_ = value_ = {};
}

void Stick::OnDisable() {
  Control::OnDisable();
  finger_.reset();
  thumb_ = value_ = {};
}

void Stick::Follow(Vec2 pixel) {
  const Rect area = Area().Placed().box;
  const Vec2 offset = Local(pixel) - area.Center() - (base ? base->position : Vec2());
  const float length = glm::length(offset);
  // Beyond the range the direction is kept and the length cut: (90, 120) with a range of 100
  // becomes (60, 80).
  thumb_ = length > range ? offset * (range / length) : offset;
}

Vec2 Stick::Local(Vec2 pixel) const { return Area().Placed().ToLocal(pixel); }

}  // namespace platform
