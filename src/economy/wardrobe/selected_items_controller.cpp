/*
 * Dresses a character from a list of items and carries the choices between clients as JSON.
 * Generate chooses and shows a value for each item that offers one and returns the text;
 * GenerateFromString reads such a text and shows its values by group. CustomStorageLoader works
 * inside a loaded model instead, filling its items from CustomItemStorage under the id of the
 * generator that made the model.
 */
#include "economy/wardrobe/selected_items_controller.h"

#include "core/log/debugger.h"
#include "economy/wardrobe/custom_item_storage.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Customization {

VELTO_COMPONENT(SelectedItemsController);
VELTO_COMPONENT(CustomStorageLoader);

void SelectedItemsController::SyncContainer::Describe(platform::Type<SyncContainer>& type) {
  type.Field("groupId", &SyncContainer::groupId).Field("info", &SyncContainer::info);
}

void SelectedItemsController::SyncGroup::Describe(platform::Type<SyncGroup>& type) {
  type.Field("syncContainers", &SyncGroup::syncContainers);
}

void SelectedItemsController::Describe(platform::Type<SelectedItemsController>& type) {
  type.Field("myItems", &SelectedItemsController::myItems)
      .Method("Generate", &SelectedItemsController::Generate)
      .Method("GenerateFromString", &SelectedItemsController::GenerateFromString);
}

// This text is the key that ties a host to the models its items load: a host with object id 12
// passes "12" down through UpdateItem, and a loader inside the model reads its values under "12".
std::string SelectedItemsController::GeneratorId() const { return std::to_string(Object().Id()); }

std::string SelectedItemsController::Generate() { return platform::ToJson(GenerateFor(myItems)).Dump(); }

SelectedItemsController::SyncGroup SelectedItemsController::GenerateFor(
    const std::vector<platform::Ref<CustomizableItem>>& items) {
  SyncGroup chosen;
  for (CustomizableItem* item : items) {
    if (!item) continue;
    const std::vector<std::string> values = item->AvailableValues();
    // An item with nothing to offer gets no entry, so the receiving side leaves it as it is.
    if (values.empty()) continue;
    // One worn item is the usual case, and needs no draw from the game's random series.
    const std::string info = values.size() == 1 ? values.front() : platform::Random().Pick(values);
    // The flag is true for a choice made here and false when GenerateFromSyncGroup applies one
    // from a text.
    item->UpdateItem(GeneratorId(), info, true);
    chosen.syncContainers.push_back({item->groupId, info});
  }
  return chosen;
}

void SelectedItemsController::GenerateFromString(const std::string& sync) {
  if (sync.empty()) return;
  std::string error;
  const std::optional<SyncGroup> parsed = platform::ParseRecord<SyncGroup>(sync, &error);
  if (!parsed) {
    CustomDebugger::Debugger::Warning("[SelectedItemsController] an outfit that cannot be read is ignored: " +
                                      error);
    return;
  }
  GenerateFromSyncGroup(*parsed);
}

void SelectedItemsController::GenerateFromSyncGroup(const SyncGroup& syncGroup) {
  // Entries are matched by groupId, not by position. An entry whose group has no item here is
  // passed over, and an item without an entry keeps what it shows.
  for (const SyncContainer& container : syncGroup.syncContainers) {
    for (CustomizableItem* item : myItems) {
      if (item && item->groupId == container.groupId) item->UpdateItem(GeneratorId(), container.info, false);
    }
  }
}

void CustomStorageLoader::Describe(platform::Type<CustomStorageLoader>& type) {
  // The cast picks the overload of Initialize without arguments, as the bare name would be
  // ambiguous.
  type.Base<SelectedItemsController>()
      .Field("genID", &CustomStorageLoader::genID)
      .Field("loadType", &CustomStorageLoader::loadType)
      .Method("Initialize", static_cast<void (CustomStorageLoader::*)()>(&CustomStorageLoader::Initialize));
}

void CustomStorageLoader::Initialize(const std::string& generatorID) {
  genID = generatorID;
  Initialize();
}

void CustomStorageLoader::Initialize() {
  for (CustomizableItem* item : myItems) {
    if (!item) continue;
    const platform::SceneObject& object = item->Object();
    // An active item under an inactive parent passes with OnlySelfActiveItems but not with
    // OnlyActiveInHierarchyItems.
    const bool qualifies =
        loadType == LoadType::All ||
        (loadType == LoadType::OnlySelfActiveItems ? object.Active() : object.ActiveInHierarchy());
    if (!qualifies) continue;
    // A group with no stored value leaves its item untouched. The stored flag is passed on, so the
    // item sees how the value was first set.
    if (const auto value = CustomItemStorage::GetValue(genID, item->groupId)) {
      item->UpdateItem(genID, value->info, value->isInicializator);
    }
  }
}

}  // namespace Customization
