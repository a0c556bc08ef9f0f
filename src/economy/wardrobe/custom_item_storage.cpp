/*
 * Stores group values under a generator's id, so that a model created later can ask for what was
 * chosen for it. UpdateItem writes through UpdateData and readers use GetValue; both work on one
 * map shared by every instance.
 */
#include "economy/wardrobe/custom_item_storage.h"

#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(CustomItemStorage);

void CustomItemStorage::Describe(platform::Type<CustomItemStorage>& type) { type.Base<CustomContainer>(); }

CustomItemStorage::StorageInfos& CustomItemStorage::storageInfos() { return platform::Slot<StorageInfos>(); }

void CustomItemStorage::UpdateData(const std::string& generatorId, const std::string& groupId,
                                   const std::string& info, bool isInicializator) {
  // Creates the missing levels of the map; a later value for the same generator and group replaces
  // the earlier one.
  storageInfos()[generatorId][groupId] = {info, isInicializator};
}

std::optional<CustomItemStorage::UpdateInfo> CustomItemStorage::GetValue(const std::string& generatorId,
                                                                         const std::string& groupId) {
  // Uses find rather than the index operator, so asking for an unknown id adds no entry. An empty
  // result means that nothing was stored, which differs from a stored empty text.
  const StorageInfos& infos = storageInfos();
  const auto generator = infos.find(generatorId);
  if (generator == infos.end()) return std::nullopt;
  const auto value = generator->second.find(groupId);
  return value != generator->second.end() ? std::optional(value->second) : std::nullopt;
}

}  // namespace Customization
