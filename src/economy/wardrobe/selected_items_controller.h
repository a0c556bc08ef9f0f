#pragma once

#include <string>
#include <vector>

#include "economy/wardrobe/customizable_item.h"
#include "platform/scene/component.h"

namespace Customization {

/// Dresses a character: on the player's own client it picks what each of its items shows from what is worn
/// and gives the choices as a short text, which the other clients apply to their copy of the character.
class SelectedItemsController : public platform::Component {
 public:
  struct SyncContainer {
    static void Describe(platform::Type<SyncContainer>& type);
    std::string groupId;
    std::string info;
  };
  struct SyncGroup {
    static void Describe(platform::Type<SyncGroup>& type);
    SyncGroup() = default;
    explicit SyncGroup(std::vector<SyncContainer> SyncContainers)
        : syncContainers(std::move(SyncContainers)) {}
    std::vector<SyncContainer> syncContainers;
  };

  static void Describe(platform::Type<SelectedItemsController>& type);

  /// Chooses, shows and gives the sync text.
  virtual std::string Generate();
  /// A text that is not a sync group changes nothing.
  void GenerateFromString(const std::string& sync);
  void GenerateFromSyncGroup(const SyncGroup& syncGroup);

  std::vector<platform::Ref<CustomizableItem>> myItems;

 protected:
  std::string GeneratorId() const;
  /// Chooses a value for each of `items` that offers any, shows it on this host's behalf and gives the
  /// choices in item order.
  SyncGroup GenerateFor(const std::vector<platform::Ref<CustomizableItem>>& items);
};

/// The host inside a loaded model: it hands its items the values that the model's generator stored.
class CustomStorageLoader : public SelectedItemsController {
 public:
  enum class LoadType { OnlyActiveInHierarchyItems, OnlySelfActiveItems, All };

  static void Describe(platform::Type<CustomStorageLoader>& type);

  virtual void Initialize(const std::string& generatorID);
  void Initialize();

  std::string genID;
  LoadType loadType = LoadType::OnlyActiveInHierarchyItems;
};

}  // namespace Customization
