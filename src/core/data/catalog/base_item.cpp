/*
 * Binds the data names of the fields that catalogue entries share; SectionItem takes them over
 * through its Base call, so a name changed here changes for it too.
 */
#include "core/data/catalog/base_item.h"

#include "platform/scene/types/type.h"

void BaseItem::Describe(platform::Type<BaseItem>& type) {
  type.Field("id", &BaseItem::id)
      .Field("active", &BaseItem::active)
      .Field("sortID", &BaseItem::sortID)
      .Field("belongedSection", &BaseItem::belongedSection)
      .Field("displayName", &BaseItem::displayName)
      .Field("description", &BaseItem::description)
      .Field("iconGenerateType", &BaseItem::iconGenerateType)
      .Field("iconType", &BaseItem::iconType)
      .Field("iconName", &BaseItem::iconName);
}
