#pragma once

#include <functional>
#include <string>
#include <vector>

namespace core {

/// What catalogue items ask of the inventory. Until it fills these in, nothing is equipped.
struct InventoryHooks {
  using ItemIds = std::vector<std::string>;

  std::function<ItemIds()> selectedItems = [] { return ItemIds(); };
  /// A section is the name of an item type.
  std::function<ItemIds(const std::string& section)> selectedItemsOf = [](const std::string&) {
    return ItemIds();
  };
};

}  // namespace core
