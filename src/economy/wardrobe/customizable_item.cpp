/*
 * Implements the parts of a character that react to a chosen item id. Containers offer the ids
 * selected in their group, and a host passes one of them to UpdateItem. One kind of part forwards
 * that id to its listeners, the other compares it with lists of ids and switches its entries on or
 * off.
 */
#include "economy/wardrobe/customizable_item.h"

#include <algorithm>

#include "economy/inventory/customization_main.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(CustomizableItem);
VELTO_COMPONENT(CustomContainer);
VELTO_COMPONENT(CurrentItemDisplay);
VELTO_COMPONENT(CustomizableGeneratingItem);

void CustomizableItem::Describe(platform::Type<CustomizableItem>& type) {
  type.Field("groupId", &CustomizableItem::groupId)
      .Field("AvailableValues", &CustomizableItem::AvailableValues_)
      .Field("PotentionalValues", &CustomizableItem::PotentionalValues_)
      .Method("Activate", &CustomizableItem::Activate)
      .Method("Deactivate", &CustomizableItem::Deactivate);
}

void CustomContainer::Describe(platform::Type<CustomContainer>& type) { type.Base<CustomizableItem>(); }

std::vector<std::string> CustomContainer::AvailableValues() const {
  // Asked afresh on each call instead of using the stored list, so a host sees the present
  // selection of the group.
  return CustomizationMain::GetSelectedItems(groupId, false);
}

void CurrentItemDisplay::Describe(platform::Type<CurrentItemDisplay>& type) {
  type.Base<CustomContainer>()
      .Field("onActivate", &CurrentItemDisplay::onActivate)
      .Field("onInitialized", &CurrentItemDisplay::onInitialized);
}

void CurrentItemDisplay::UpdateItem(const std::string& /*generatorId*/, const std::string& info,
                                    bool /*isInicializator*/) {
  // Activation goes out first, so that objects switched on by it are already active when the id
  // reaches them.
  Activate();
  onInitialized.Invoke(info);
}

void CustomizableGeneratingItem::CustomizableEvent::Describe(platform::Type<CustomizableEvent>& type) {
  type.Field("itemIds", &CustomizableEvent::itemIds).Field("onActivate", &CustomizableEvent::onActivate);
}

void CustomizableGeneratingItem::Describe(platform::Type<CustomizableGeneratingItem>& type) {
  type.Base<CustomContainer>().Field("events", &CustomizableGeneratingItem::events);
}

void CustomizableGeneratingItem::UpdateItem(const std::string& /*generatorId*/, const std::string& info,
                                            bool /*isInicializator*/) {
  for (const CustomizableEvent& entry : events) {
    // Entries without a match are told false, which turns off what an earlier id turned on. With
    // entries listing {a, b} and {b, c}, the id a gives on and off, while b turns both on.
    entry.onActivate.Invoke(std::ranges::find(entry.itemIds, info) != entry.itemIds.end());
  }
}

}  // namespace Customization
