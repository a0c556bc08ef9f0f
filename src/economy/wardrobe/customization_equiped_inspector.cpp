/*
 * Narrows the live figures of this type to those with refreshOnStart set, and dresses such a
 * figure once when it starts. Instance takes the front of that filtered list, or null when it is
 * empty. CustomizationUI::Refresh walks the same list to dress each of them again.
 */
#include "economy/wardrobe/customization_equiped_inspector.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {

VELTO_COMPONENT(CustomizationEquipedInspector);

void CustomizationEquipedInspector::Describe(platform::Type<CustomizationEquipedInspector>& type) {
  type.Base<CustomStorageLoader>().Field("refreshOnStart", &CustomizationEquipedInspector::refreshOnStart);
}

std::vector<CustomizationEquipedInspector*> CustomizationEquipedInspector::Following() {
  std::vector<CustomizationEquipedInspector*> found = platform::FindAll<CustomizationEquipedInspector>();
  std::erase_if(found, [](const CustomizationEquipedInspector* figure) { return !figure->refreshOnStart; });
  return found;
}

CustomizationEquipedInspector* CustomizationEquipedInspector::Instance() {
  const std::vector<CustomizationEquipedInspector*> following = Following();
  return following.empty() ? nullptr : following.front();
}

void CustomizationEquipedInspector::OnStart() {
  if (refreshOnStart) Generate();
}

}  // namespace Customization
