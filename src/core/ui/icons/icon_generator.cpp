/*
 * Swaps the displayed icon between a sprite on `icon` and a model instantiated under `iconPanel`.
 * UpdateIcon removes the previous model before anything else, so it keeps at most one, and
 * UpdateIconOf reaches it with the fields of a catalogue item.
 */
#include "core/ui/icons/icon_generator.h"

#include "core/data/catalog/total_items_storage.h"
#include "core/ui/icons/icons_loader.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"

namespace Utility {

VELTO_COMPONENT(IconGenerator);
VELTO_COMPONENT(AutoIconGenerator);

void IconGenerator::Describe(platform::Type<IconGenerator>& type) {
  type.Field("iconPanel", &IconGenerator::iconPanel)
      .Field("icon", &IconGenerator::icon)
      .Field("imagePrefix", &IconGenerator::imagePrefix)
      .Method("UpdateIcon", &IconGenerator::UpdateIconOf);
}

void AutoIconGenerator::Describe(platform::Type<AutoIconGenerator>& type) {
  type.Base<IconGenerator>()
      .Field("generateType", &AutoIconGenerator::generateType)
      .Field("iconType", &AutoIconGenerator::iconType)
      .Field("iconName", &AutoIconGenerator::iconName);
}

void IconGenerator::UpdateIcon(IconGenerateType generateType, IconType iconType,
                               const std::string& iconName) {
  // Runs before the panel check, so a call that shows no icon still removes the old model.
  if (lastIconLoaded) lastIconLoaded->Destroy();
  lastIconLoaded = {};
  if (!iconPanel) return;
  if (generateType == IconGenerateType::fromPrefab) {
    // The sprite is hidden before the load, so if no template is found neither a sprite nor a
    // model is shown.
    if (icon) icon->Object().SetActive(false);
    if (const platform::Template model =
            platform::Template::Load("MarketplaceIcons/" + iconName + imagePrefix)) {
      lastIconLoaded = &model.Instantiate(iconPanel.Get());
    }
    return;
  }
  if (!icon) return;
  icon->Object().SetActive(true);
  icon->sprite = IconsLoader::GetIcon(iconType, iconName + imagePrefix);
}

void IconGenerator::UpdateIconOf(const std::string& itemId) {
  const auto item = Customization::TotalItemsStorage::GetItem(itemId, true, false);
  // The call is virtual, so a subclass that overrides UpdateIcon is used here too.
  if (item) UpdateIcon(item->iconGenerateType, item->iconType, item->iconName);
}

}  // namespace Utility
