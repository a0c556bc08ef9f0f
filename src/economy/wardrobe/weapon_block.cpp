/*
 * Shows the weapons of one group at a time on a character. WeaponSelect deactivates the weapon
 * blocks, activates those of the chosen group and then applies the stored values, which a block
 * takes only while activated. Initialize sets the generator id those values are read under before
 * it makes the first selection.
 */
#include "economy/wardrobe/weapon_block.h"

#include "economy/inventory/customization_main.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace Customization {

VELTO_COMPONENT(WeaponBlock);
VELTO_COMPONENT(CustomizationManager);

void WeaponBlock::Describe(platform::Type<WeaponBlock>& type) {
  type.Base<ResourceGeneratingItem>()
      .Field("animatorController", &WeaponBlock::animatorController)
      .Field("activated", &WeaponBlock::activated);
}

void WeaponBlock::UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) {
  if (activated) ResourceGeneratingItem::UpdateItem(generatorId, info, isInicializator);
}

void WeaponBlock::Deactivate() {
  activated = false;
  if (content && !content->Children().empty()) content->Children().front()->Destroy();
}

void CustomizationManager::Describe(platform::Type<CustomizationManager>& type) {
  type.Base<CustomStorageLoader>()
      .Field("animator", &CustomizationManager::animator)
      .Method("WeaponSelect", &CustomizationManager::WeaponSelect);
}

CustomizationManager* CustomizationManager::Instance() {
  auto& instance = platform::Slot<platform::Ref<CustomizationManager>>();
  // While the slot is empty, each call looks for the component again, so an early call that finds
  // none does not settle the answer.
  if (!instance) instance = platform::Singleton<CustomizationManager>();
  return instance;
}

void CustomizationManager::Initialize(const std::string& generatorID) {
  genID = generatorID;
  WeaponSelect(CustomizationMain::LastSection());
}

void CustomizationManager::WeaponSelect(const std::string& groupId) {
  std::vector<CustomizableItem*> chosen;
  for (CustomizableItem* item : myItems) {
    auto* weapon = item ? item->Object().Get<WeaponBlock>() : nullptr;
    // Items without a WeaponBlock take no part in the selection but can still receive their stored
    // values at the end.
    if (!weapon) continue;
    // The chosen blocks are deactivated too, which clears their old model. A groupId that no
    // weapon has leaves all of them off.
    item->Deactivate();
    if (item->groupId == groupId) chosen.push_back(item);
  }
  for (CustomizableItem* item : chosen) {
    const auto* weapon = item->Object().Get<WeaponBlock>();
    if (weapon->animatorController && animator) animator->SetController(weapon->animatorController);
    item->Activate();
  }
  // This must come last, since a block that is not activated ignores UpdateItem. The class name is
  // needed because the Initialize declared in this class hides the overload without arguments.
  CustomStorageLoader::Initialize();
}

}  // namespace Customization
