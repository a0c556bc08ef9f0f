/*
 * Keeps a number between two bounds and shows it through the anchors of a fill and a handle. Drags
 * and clicks set the value from the pointer's place on the track, and the next layout moves the
 * parts.
 */
#include "platform/ui/controls/slider.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Control>()
      .Field("min", &Slider::min)
      .Field("max", &Slider::max)
      .Field("value", &Slider::value_)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("onChanged", &Slider::onChanged)
      .Method("SetValue", &Slider::SetValue)
      .Method("ShowValue", &Slider::ShowValue);
}

void Slider::ShowValue(float value) {
  // Rounded before it is clamped, so the bounds have the last word. By default a half goes to the
  // even number: 2.5 becomes 2.
  value_ = glm::clamp(wholeNumbers ? std::nearbyint(value) : value, min, max);
  MarkUiChanged(*this);  // so that the next layout moves the handle
}

void Slider::SetValue(float value) {
  const float before = value_;
  ShowValue(value);
  if (value_ != before) onChanged.Invoke(float{value_});
}

void Slider::Arrange(Vec2) {
  // A value loaded as a field has not been through `ShowValue`, so the share is bounded here too.
  // From 10 to 20, a value of 15 gives 0.5.
  const float share = max > min ? Clamp01((value_ - min) / (max - min)) : 0;
  if (fill) fill->anchorMax = {share, fill->anchorMax.y};
  if (handle) {
    handle->anchorMin = {share, handle->anchorMin.y};
    handle->anchorMax = {share, handle->anchorMax.y};
  }
}

void Slider::OnDrag(const Pointer& pointer) {
  const Placement track = UiRect::Of(handle ? *handle->Object().Parent() : Object()).Placed();
  if (!track.box.Empty())
    SetValue(Lerp(min, max, (track.ToLocal(pointer.position) - track.box.min).x / track.box.size.x));
}

}  // namespace platform
