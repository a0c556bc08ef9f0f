/*
 * Adds up the player's stock of the listed items and sends the sum as text, plus a flag for
 * whether it is above zero, at the start, on request and after each purchase outcome.
 */
#include "economy/wardrobe/items_info_display.h"

#include "economy/inventory/customization_main.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(ItemsInfoDisplay);

void ItemsInfoDisplay::Describe(platform::Type<ItemsInfoDisplay>& type) {
  type.Field("items", &ItemsInfoDisplay::items)
      .Field("onCountUpdate", &ItemsInfoDisplay::onCountUpdate)
      .Field("onCountUpdateDisplay", &ItemsInfoDisplay::onCountUpdateDisplay)
      .Method("Count", &ItemsInfoDisplay::Count)
      .Method("Refresh", &ItemsInfoDisplay::Refresh);
}

void ItemsInfoDisplay::OnStart() {
  RegisterListener();
  Count();
}

void ItemsInfoDisplay::Count() {
  // An id listed twice counts twice. Stocks of 2 and 3 send "5" and true; an empty list sends "0"
  // and false.
  int sum = 0;
  for (const std::string& id : items) sum += CustomizationMain::ItemCount(id);
  onCountUpdateDisplay.Invoke(sum > 0);
  onCountUpdate.Invoke({std::to_string(sum)});
}

}  // namespace Customization
