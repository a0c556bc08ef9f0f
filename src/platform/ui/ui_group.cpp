/*
 * Registers the group's fields and setters, and applies them to a placement in Restyle.
 */
#include "platform/ui/ui_group.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(UiGroup);

void UiGroup::Describe(Type<UiGroup>& type) {
  type.Field("opacity", &UiGroup::opacity)
      .Field("interactable", &UiGroup::interactable)
      .Field("blocks", &UiGroup::blocks)
      .Field("mask", &UiGroup::mask)
      .Method(
          "SetOpacity", +[](UiGroup& group, float opacity) { group.opacity = opacity; })
      .Method(
          "SetInteractable", +[](UiGroup& group, bool on) { group.interactable = on; })
      .Method(
          "SetBlocks", +[](UiGroup& group, bool on) { group.blocks = on; });
}

void UiGroup::Restyle(Placement& placement) const {
  // Combined with what the placement already carries: 0.5 inside 0.5 gives 0.25, and a group
  // cannot switch back on what was off before it.
  placement.tint.a *= Clamp01(opacity);
  placement.interactable &= interactable;
  placement.touchable &= blocks;
  if (mask) placement.ClipToBox();
}

}  // namespace platform
