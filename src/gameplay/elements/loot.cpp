/*
 * Keeps the pick-ups of a scene in step across a room and counts what this client collected. A
 * contact switches the item off, publishes its state as a package through the manager and, for a
 * collector, rolls an amount and pays it. In the other direction, RoomInfoUpdated reads the
 * packages back into itemsInfoDictionary and applies them to the registered items. Items and
 * packages may arrive in either order, because the state is stored by id and applied again when an
 * item registers.
 */
#include "gameplay/elements/loot.h"

#include <optional>
#include <utility>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/codec.h"
#include "platform/scene/types/reader.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay::LootSystem {
namespace {

using MultiplierSystem::RoomUpdatesController;
using Package = RoomUpdatesController::InfoPackage;

}  // namespace

VELTO_COMPONENT(LootItem);
VELTO_COMPONENT(LootManager);

void ItemInfo::Describe(platform::Type<ItemInfo>& type) {
  type.Field("id", &ItemInfo::id).Field("isActive", &ItemInfo::isActive);
}

void LootItem::Describe(platform::Type<LootItem>& type) {
  type.Field("_isActive", &LootItem::_isActive)
      .Field("UniqId", &LootItem::UniqId)
      .Field("activatorsMask", &LootItem::activatorsMask)
      .Field("collectorMask", &LootItem::collectorMask)
      .Field("itemId", &LootItem::itemId)
      .Field("ammountMin", &LootItem::ammountMin)
      .Field("ammountMax", &LootItem::ammountMax)
      .Field("onActivated", &LootItem::onActivated)
      .Field("onCollect", &LootItem::onCollect)
      .Property("IsActive", &LootItem::SetIsActive)
      .Method("CollectThis", &LootItem::CollectThis)
      .Method("ResetItem", &LootItem::ResetItem);
}

// The flag is stored before the event fires, so a listener that reads IsActive sees the new value.
// The event fires even when the value is unchanged, as happens when a room update repeats a known
// state.
void LootItem::SetIsActive(bool value) {
  _isActive = value;
  onActivated.Invoke(value);
}

void LootItem::OnStart() { LootManager::RegisterItem(*this); }

// A taken pick-up still answers a contact: it is published again, and a collector is paid again, so the
// template has to switch its trigger off once the pick-up is gone.
void LootItem::Contact(platform::Collider& other) {
  const int layer = other.Object().layer;
  if (!activatorsMask.Contains(layer)) return;
  // Has to come before UpdateItemState, which publishes whatever _isActive holds at that moment.
  SetIsActive(false);
  LootManager::UpdateItemState(*this);
  // Reached only by layers in activatorsMask, so a layer set in collectorMask alone is never paid.
  if (collectorMask.Contains(layer)) CollectThis();
}

// Pays without touching the active flag or the room record; Contact does that part. A direct call
// through the bound method therefore leaves the pick-up in place.
void LootItem::CollectThis() {
  onCollect.Invoke();
  LootManager::Collect(itemId, platform::Random().Int(ammountMin, ammountMax));
}

void LootManager::DisplayInfo::Describe(platform::Type<DisplayInfo>& type) {
  type.Field("itemsIds", &DisplayInfo::itemsIds)
      .Field("onDisplay", &DisplayInfo::onDisplay)
      .Field("onDisplayAmmount", &DisplayInfo::onDisplayAmmount);
}

void LootManager::Describe(platform::Type<LootManager>& type) {
  type.Field("displays", &LootManager::displays)
      .Method("DisplayCollected", &LootManager::DisplayCollected)
      .Method("ResetLootItems", &LootManager::ResetLootItems);
}

LootManager* LootManager::Instance() { return platform::Singleton<LootManager>(); }

void LootManager::OnStart() { RoomUpdatesController::RegisterListener(*this); }

void LootManager::RegisterItem(LootItem& item) {
  LootManager* self = Instance();
  if (!self) return platform::LogError("<LootManager> [RegisterItem] the scene has no loot manager");
  // Registering the same item again is harmless, and an entry whose item is gone can be taken
  // over. Only a second living item with the same id is refused, and it then gets no room updates.
  if (LootItem* known = self->items[item.UniqId].Get(); known && known != &item) {
    return platform::LogError("<LootManager> [RegisterItem] two pick-ups have the id " +
                              std::to_string(item.UniqId) + ": " + known->Object().name + " and " +
                              item.Object().name);
  }
  self->items[item.UniqId] = platform::Ref<LootItem>(&item);
  // Applies a state that reached the room record before this item started, such as a pick-up taken
  // earlier by someone else.
  self->RefreshItemState(item);
}

void LootManager::RefreshItemState(LootItem& item) {
  if (const auto found = itemsInfoDictionary.find(item.UniqId); found != itemsInfoDictionary.end())
    item.Refresh(found->second);
}

void LootManager::RefreshItemState(int itemId) {
  if (const auto found = items.find(itemId); found != items.end() && found->second)
    RefreshItemState(*found->second);
}

Package LootManager::GenerateItemSyncInfo(const LootItem& item) {
  // The stored record is reused when there is one, then overwritten with the item's current flag.
  // An item with UniqId 7 gives a package with the id "LootItem_7" and the record as JSON for its
  // value.
  ItemInfo& info = itemsInfoDictionary.try_emplace(item.UniqId, ItemInfo{item.UniqId, false}).first->second;
  info.isActive = item._isActive;
  return {kPackagePrefix + std::to_string(item.UniqId), platform::ToJson(info).Dump()};
}

void LootManager::UpdateItemState(LootItem& item) {
  LootManager* self = Instance();
  // With no manager in the scene nothing is published, and the pick-up changes on this client
  // only.
  if (!self) return;
  RoomUpdatesController::UpdatePackage(self->GenerateItemSyncInfo(item), self);
}

// The displays are brought up to date at once, since a pick-up's own wires run before it is counted.
void LootManager::Collect(const std::string& itemId, int ammount) {
  LootManager* self = Instance();
  // Only the tally needs a manager; the grant below is sent without one too.
  if (self) self->collectedDictionary[itemId] += ammount;
  SectionItemBase item;
  item.itemId = itemId;
  // An amount of 5 becomes "add;5".
  item.action = "add;" + std::to_string(ammount);
  platform::Slot<LootHooks>().parseAction(item);
  if (self) self->DisplayCollected();
}

// Every change of the record applies all loot packages again. One that cannot be read is left out, and
// the others still count: a peer's bad write must not freeze every pick-up after it.
void LootManager::RoomInfoUpdated(RoomUpdatesController::Info& info, bool /*firstInitialization*/) {
  for (const Package& package : info.packages) {
    // The room record carries packages of other systems as well, and these are passed over.
    if (package.id.find("LootItem") == std::string::npos) continue;
    std::string error;
    std::optional<ItemInfo> parsed = platform::ParseRecord<ItemInfo>(package.value, &error);
    if (!parsed) {
      platform::LogError("<LootManager> [RoomInfoUpdated] unreadable package " + package.id + ": " + error);
      continue;
    }
    const int id = parsed->id;
    // Stored even when no item with this id has registered yet, so that RegisterItem can apply it
    // later.
    itemsInfoDictionary[id] = *parsed;
    RefreshItemState(id);
  }
}

// Each display shows the sum over its ids, and an id never collected adds nothing. With 3 of one
// id and 2 of another it sends true and 5; with none it sends false and 0.
void LootManager::DisplayCollected() {
  for (const DisplayInfo& display : displays) {
    int sum = 0;
    for (const std::string& id : display.itemsIds)
      if (const auto found = collectedDictionary.find(id); found != collectedDictionary.end())
        sum += found->second;
    display.onDisplay.Invoke(sum > 0);
    display.onDisplayAmmount.Invoke(sum);
  }
}

// Each client that calls this clears its own tally and stored states, but only the master switches
// the items on and publishes them. The others get the new states through RoomInfoUpdated. The
// displays are not refreshed here; DisplayCollected does that.
void LootManager::ResetLootItems() {
  collectedDictionary.clear();
  itemsInfoDictionary.clear();
  if (!MultiplierSystem::MultiplierMainManager::IsMaster()) return;
  std::vector<Package> packages;
  for (auto& [id, item] : items) {
    if (!item) continue;
    item->SetIsActive(true);
    // Called after SetIsActive so that the package says active; it also puts the record cleared
    // above back into the dictionary.
    packages.push_back(GenerateItemSyncInfo(*item));
  }
  RoomUpdatesController::UpdatePackages(packages, this);
}

}  // namespace Gameplay::LootSystem
