#pragma once

#include <map>
#include <optional>
#include <string>

#include "economy/wardrobe/customizable_item.h"

namespace Customization {

/// Keeps the values of a generator's groups for the models placed on its behalf, which read them with
/// their loaders once they exist. Kept for the life of the game; values are replaced, never removed.
class CustomItemStorage : public CustomContainer {
 public:
  struct UpdateInfo {
    std::string info;
    bool isInicializator = false;
  };
  using StorageInfos = std::map<std::string, std::map<std::string, UpdateInfo>>;

  static void Describe(platform::Type<CustomItemStorage>& type);

  static StorageInfos& storageInfos();
  static void UpdateData(const std::string& generatorId, const std::string& groupId, const std::string& info,
                         bool isInicializator);
  static std::optional<UpdateInfo> GetValue(const std::string& generatorId, const std::string& groupId);

  void UpdateItem(const std::string& generatorId, const std::string& info, bool isInicializator) override {
    UpdateData(generatorId, groupId, info, isInicializator);
  }
};

}  // namespace Customization
