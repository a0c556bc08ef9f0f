#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/catalog/section_item_base.h"
#include "core/events/bool_event_group.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "session/record/room_updates_controller.h"
#include "session/room_type.h"

namespace Gameplay::LootSystem {

/// What a pick-up's grant asks of the economy. Until the economy fills it in, a pick-up pays nothing.
struct LootHooks {
  std::function<void(const SectionItemBase& item)> parseAction = [](const SectionItemBase&) {};
};

/// Whether one pick-up is still there, as the room record carries it.
struct ItemInfo {
  static void Describe(platform::Type<ItemInfo>& type);

  int id = 0;
  bool isActive = false;
};

/// A pick-up of a map. Whoever runs through it takes it away for the whole room; only a collector is paid.
class LootItem : public platform::Component, public platform::ContactListener {
 public:
  static void Describe(platform::Type<LootItem>& type);

  bool IsActive() const { return _isActive; }
  void SetIsActive(bool value);

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override { Contact(other); }

  void CollectThis();
  void Refresh(const ItemInfo& info) { SetIsActive(info.isActive); }
  void ResetItem() { SetIsActive(true); }  ///< Here only; nothing is published.

  bool _isActive = true;  ///< A pick-up is there until someone takes it.
  int UniqId = 0;         ///< Unique within the scene.
  platform::LayerMask activatorsMask = platform::LayerMask::Only(platform::LayerIndex("Player"));
  platform::LayerMask collectorMask;
  std::string itemId;  ///< A currency name or an item id.
  int ammountMin = 0;
  int ammountMax = 0;  ///< Excluded, unless it equals `ammountMin`.
  Helpers::BoolEventGroup onActivated;
  platform::Event<> onCollect;

 private:
  void Contact(platform::Collider& other);
};

/// The pick-ups of a scene: what this client collected, and which are taken, shared through the room record
/// with one package per pick-up.
class LootManager : public platform::Component, public MultiplierSystem::IRoomUpdateListener {
 public:
  struct DisplayInfo {
    static void Describe(platform::Type<DisplayInfo>& type);

    std::vector<std::string> itemsIds;
    Helpers::BoolEventGroup onDisplay;
    platform::Event<int> onDisplayAmmount;
  };

  static constexpr char kPackagePrefix[] = "LootItem_";

  static void Describe(platform::Type<LootManager>& type);
  static LootManager* Instance();

  static void RegisterItem(LootItem& item);
  static void UpdateItemState(LootItem& item);
  static void Collect(const std::string& itemId, int ammount);

  void OnStart() override;
  void OnDestroy() override { destroyed_ = true; }

  std::vector<MultiplierSystem::RoomType> ControlledTypes() override { return controlledRoomTypes; }
  bool CheckNull() override { return destroyed_; }
  void RoomInfoUpdated(MultiplierSystem::RoomUpdatesController::Info& info,
                       bool firstInitialization) override;

  MultiplierSystem::RoomUpdatesController::InfoPackage GenerateItemSyncInfo(const LootItem& item);
  void RefreshItemState(LootItem& item);
  void RefreshItemState(int itemId);
  void DisplayCollected();
  void ResetLootItems();

  std::map<std::string, int> collectedDictionary;
  std::map<int, ItemInfo> itemsInfoDictionary;
  std::map<int, platform::Ref<LootItem>> items;
  std::vector<DisplayInfo> displays;
  std::vector<MultiplierSystem::RoomType> controlledRoomTypes{MultiplierSystem::RoomType::race,
                                                              MultiplierSystem::RoomType::standardMP,
                                                              MultiplierSystem::RoomType::ofline};

 private:
  bool destroyed_ = false;
};

}  // namespace Gameplay::LootSystem
