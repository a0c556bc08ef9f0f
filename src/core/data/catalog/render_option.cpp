/*
 * Describes render steps to the type system and resolves the two step types that depend on what
 * the player has equipped.
 */
#include "core/data/catalog/render_option.h"

#include <algorithm>

#include "core/data/catalog/inventory_hooks.h"
#include "platform/base/text.h"
#include "platform/scene/types/type.h"

void RenderStep::Describe(platform::Type<RenderStep>& type) {
  type.Field("renderInfo", &RenderStep::renderInfo).Field("renderType", &RenderStep::renderType);
}

std::optional<std::string> RenderStep::GenerateRenderInfo() const {
  const auto& inventory = platform::Slot<core::InventoryHooks>();
  if (renderType == RenderType::ModelFromList) {
    const std::vector<std::string> listed = platform::Split(renderInfo, '/');
    // The order of the list decides, not that of the inventory: for "a/b/c" with c and b equipped,
    // b is returned. With none equipped the pick is random, so repeated calls may differ.
    const auto equipped = std::ranges::find_first_of(listed, inventory.selectedItems());
    return equipped != listed.end() ? *equipped : platform::Random().Pick(listed);
  }
  if (renderType == RenderType::ModelFromCurrentSelected) {
    const std::vector<std::string> equipped = inventory.selectedItemsOf(renderInfo);
    if (!equipped.empty()) return equipped.front();
  }
  return std::nullopt;
}

void RenderOption::Describe(platform::Type<RenderOption>& type) {
  type.Field("optionId", &RenderOption::optionId).Field("renderSteps", &RenderOption::renderSteps);
}
